// The common frame: ClientOn, Close with its delay, targets, the quit procedure.

#include "rotorservers/ServerFrame.h"
#include "rotorservers/TargetCommand.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora::rotorservers;

namespace {

struct RecordingHardware : ServerHardware {
    void target(const QString &command) override { targets << command; }
    void stopMotion() override { ++stops; }
    void shutDown() override { ++shutdowns; }
    QStringList targets;
    int stops = 0;
    int shutdowns = 0;
};

class Frame : public ::testing::Test {
protected:
    Frame() : frame({"testserver", "Test", dir.path() + "/", "Pos.SQF", 20, 1}, hardware)
    {
        frame.onEnd = [this] { ++ends; };
    }

    int argc = 1;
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
    frame.execute({"ClientOn"});
    EXPECT_FALSE(frame.quit());
    EXPECT_EQ(ends, 0);
    frame.setWindowPlace({12, 34});

    frame.execute({"123.4 045.0", "ignored second line"});
    frame.execute({});
    EXPECT_EQ(hardware.targets, QStringList{"123.4 045.0"});

    frame.execute({"Close"});
    EXPECT_EQ(hardware.stops, 1);
    EXPECT_TRUE(frame.closePending());
    EXPECT_EQ(ends, 0); // not before the delay
    QDeadlineTimer deadline(2000);
    while (ends == 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(hardware.shutdowns, 1);
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
    EXPECT_EQ(frame.readWindowPlace().left, 12);
    EXPECT_EQ(frame.readWindowPlace().top, 34);
}

TEST(TargetCommand, SplitsAtTheFirstBlankAndTakesDecimalCommas)
{
    const auto texts = parseTarget("123,5 045,0");
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->azimuth, "123.5");
    EXPECT_EQ(texts->elevation, "045.0");
    EXPECT_DOUBLE_EQ(targetValue(texts->azimuth), 123.5);
    EXPECT_FALSE(parseTarget("123.5"));
    EXPECT_DOUBLE_EQ(targetValue("abc"), 0);
    EXPECT_EQ(formatFixed(5.04, 1), "005.0");
}

} // namespace
