// The common frame: ClientOn, Close with its delay, targets, the quit procedure.

#include "rotorservers/MotorServer.h"
#include "rotorservers/ServerFrame.h"
#include "rotorservers/TargetCommand.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora::rotorservers;

namespace {

// Counts each call the frame makes on the hardware and keeps every target text in order.
struct RecordingHardware : ServerHardware {
    void target(const QString &command) override { targets << command; }
    void repeatTarget() override { ++repeats; }
    void stopMotion() override { ++stops; }
    void shutDown() override { ++shutdowns; }
    QStringList targets;
    int repeats = 0;
    int stops = 0;
    int shutdowns = 0;
};

class Frame : public ::testing::Test {
protected:
    Frame() : frame({"testserver", "Test", dir.path() + "/", "Pos.SQF", 20, 1}, hardware)
    {
        // Counts each time the frame ends, so the tests can see whether and when Close finishes.
        frame.onEnd = [this] { ++ends; };
    }

    // Members are built in declaration order, so argc, argv and the application exist before app
    // uses them. The temporary folder and the hardware also exist before frame takes them.
    int argc = 1;
    // 18 chars: the 17 letters of "test_rotorservers" plus the terminating NUL.
    char name[18] = "test_rotorservers";
    char *argv[1] = {name};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
    RecordingHardware hardware;
    ServerFrame frame;
    int ends = 0;
};

TEST_F(Frame, ConnectedServerRefusesToQuitUntilCloseEndsIt)
{
    std::vector<bool> states;
    frame.onConnectedChanged = [&](bool connected) { states.push_back(connected); };
    // After ClientOn the frame counts as connected, so quit refuses and nothing ends.
    frame.execute({"ClientOn"});
    EXPECT_FALSE(frame.quit());
    EXPECT_EQ(ends, 0);
    frame.setWindowPlace({12, 34});

    // Only the first line of a macro becomes a target. The empty macro that follows repeats that
    // target instead of sending a new one.
    frame.execute({"123.4 045.0", "ignored second line"});
    frame.execute({});
    EXPECT_EQ(hardware.targets, QStringList{"123.4 045.0"});
    EXPECT_EQ(hardware.repeats, 1);

    // Close stops the motion at once but ends the frame only after a delay, so closePending is set
    // while ends is still 0.
    frame.execute({"Close"});
    EXPECT_EQ(hardware.stops, 1);
    EXPECT_TRUE(frame.closePending());
    EXPECT_EQ(ends, 0); // not before the delay
    // The delayed end is driven by the event loop, so events are processed for up to 2 s until
    // onEnd has run.
    QDeadlineTimer deadline(2000);
    while (ends == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hardware.shutdowns, 1);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    // The window place set earlier is written during the quit and read back unchanged.
    EXPECT_EQ(frame.readWindowPlace().left, 12);
    EXPECT_EQ(frame.readWindowPlace().top, 34);
}

TEST_F(Frame, SharedTopicSharesTheFlagsAndClosesAfterItsOwnStep)
{
    QStringList heard;
    // The first handler receives forwarded commands and the second runs on Close. ClientOn and
    // Close change the frame's own connected and close flags, as they do for execute.
    ServerFrame::SharedTopic cat{"CatServConv", [&](const QString &c) { heard << c; }, [&] { heard << "<off>"; }};
    frame.executeShared(cat, {"ClientOn"});
    EXPECT_TRUE(frame.connected());
    frame.executeShared(cat, {"SF0145800.000"});
    // An empty macro reaches neither handler, so heard gains nothing here.
    frame.executeShared(cat, {});
    frame.executeShared(cat, {"Close"});
    EXPECT_EQ(heard, (QStringList{"SF0145800.000", "<off>"}));
    EXPECT_FALSE(frame.connected());
    EXPECT_TRUE(frame.closePending());
    EXPECT_EQ(hardware.stops, 1);
    // The shared topic's commands go to its handler, never to the hardware's target.
    EXPECT_TRUE(hardware.targets.isEmpty());
}

struct RecordingMotors : MotorServer {
    // With the Point separator, a decimal comma in the azimuth becomes a point before it is
    // applied.
    RecordingMotors() : MotorServer(TargetSeparator::Point) {}
    void applyTarget(const QString &azimuth, const QString &elevation) override { applied << azimuth + "|" + elevation; }
    void shutDown() override {}
    QStringList applied;
};

TEST(MotorServer, AMacroWithoutLinesAppliesTheLastTargetOfEitherSourceAgain)
{
    int argc = 1;
    char name[] = "test_rotorservers";
    // argv ends with a null entry after the program name.
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    RecordingMotors motors;
    ServerFrame frame({"testmotors", "Test", dir.path() + "/", "Pos.SQF", 20, 1}, motors);
    frame.execute({}); // no target yet: nothing to repeat
    frame.execute({"123,5"});
    frame.execute({});
    motors.manualTarget(12, 30);
    frame.execute({});
    // Trace: the first empty macro applies nothing. "123,5" applies "123.5" with an empty
    // elevation, and the next empty macro repeats it. manualTarget applies "12|30" itself and
    // becomes the last target, so the final empty macro repeats "12|30".
    EXPECT_EQ(motors.applied, QStringList({"123.5|", "123.5|", "12|30", "12|30"}));
}

TEST(TargetCommand, WholeTargetsOfTheMotorServers)
{
    struct Case {
        const char *command;
        TargetSeparator separator;
        const char *azimuth;
        const char *elevation;
    };
    // Point turns commas into points, while Locale keeps the text as written. "12.34567" is cut to
    // three decimals ("12.345", not rounded to 12.346). An empty command yields two empty texts.
    for (const Case &c : {Case{"123,5 045,0", TargetSeparator::Point, "123.5", "045.0"},
                          Case{"123,5", TargetSeparator::Point, "123.5", ""},
                          Case{"123,5 045,0", TargetSeparator::Locale, "123,5", "045,0"},
                          Case{"200 12.34567", TargetSeparator::Locale, "200", "12.345"},
                          Case{"", TargetSeparator::Locale, "", ""}}) {
        const TargetTexts texts = parseWholeTarget(c.command, c.separator);
        EXPECT_EQ(texts.azimuth, c.azimuth) << c.command;
        EXPECT_EQ(texts.elevation, c.elevation) << c.command;
    }
    // An empty text counts as 0. localeTargetValue reads the decimal separator of the given
    // locale.
    EXPECT_DOUBLE_EQ(targetValue(""), 0);
    EXPECT_DOUBLE_EQ(localeTargetValue("123,5", QLocale(QLocale::German)), 123.5);
    EXPECT_DOUBLE_EQ(localeTargetValue("123.5", QLocale::c()), 123.5);
    EXPECT_DOUBLE_EQ(localeTargetValue("", QLocale::c()), 0);
}

TEST(TargetCommand, SplitsAtTheFirstBlankAndTakesDecimalCommas)
{
    const auto texts = parseTarget("123,5 045,0");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->azimuth, "123.5");
    EXPECT_EQ(texts->elevation, "045.0");
    EXPECT_DOUBLE_EQ(targetValue(texts->azimuth), 123.5);
    // Without a blank there is no elevation, so parseTarget gives no result.
    EXPECT_FALSE(parseTarget("123.5"));
    EXPECT_DOUBLE_EQ(targetValue("abc"), 0);
    // The integer part is padded to three digits: 5.04 with one decimal gives "005.0".
    EXPECT_EQ(formatFixed(5.04, 1), "005.0");
}

} // namespace
