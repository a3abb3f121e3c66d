// Zorbalt's steering against the simulated U3 and rotor box on a clock the
// test moves: the mapping, the output order, equal targets, read errors,
// stalls (also during a pass), an uncalibrated rotor and a missing device.

#include "TestClock.h"
#include "platform/SettingsFile.h"
#include "platform/SimulatedRotorBox.h"
#include "platform/TraceFile.h"
#include "platform/labjack/SimulatedU3.h"
#include "platform/labjack/TracingLabJack.h"
#include "platform/labjack/U3Frames.h"
#include "rotorservers/zorbalt/ZorbaltServer.h"
#include "support/DialogRecorder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::rotorservers;
using namespace velkora::rotorservers::zorbalt;

namespace {

using test::TestClock;

TEST(ZorbaltMapping, TargetsBecomeClampedReadings)
{
    const Calibration c{{0, 2048, 4034}, {100, 2100, 4080}};
    RotorOptions north;
    RotorOptions south;
    south.southTurningPoint = true;
    RotorOptions wide;
    wide.range450 = true;
    struct Case {
        double azimuth, elevation;
        const RotorOptions *options;
        int azimuthReading, elevationReading;
    };
    for (const Case &k : {Case{90, 0, &north, 1100, 0}, Case{270, 90, &north, 3090, 2048},
                          Case{0, 180, &south, 2100, 4034}, Case{225, 45, &wide, 2100, 1024},
                          Case{450, 0, &wide, 4080, 0}, Case{400, -10, &north, 4095, 0},
                          Case{-20, 200, &north, 0, 4095}}) {
        const Readings r = targetReadings(k.azimuth, k.elevation, c, *k.options);
        EXPECT_EQ(r.azimuth, k.azimuthReading) << k.azimuth;
        EXPECT_EQ(r.elevation, k.elevationReading) << k.elevation;
    }
    const Calibration low{{100, 2100, 4080}, {100, 2100, 4080}};
    EXPECT_EQ(targetReadings(0, -10, low, north).elevation, 0); // below the zero reading, never negative
    EXPECT_DOUBLE_EQ(actualAzimuth(2100, c.azimuth, south), 0);
    EXPECT_DOUBLE_EQ(actualElevation(2048, c.elevation), 90);
    EXPECT_FALSE((AxisCalibration{0, 0, 0}.usable()));
    EXPECT_FALSE((AxisCalibration{100, 2100, 2000}.usable()));
}

class ZorbaltSteering : public ::testing::Test {
protected:
    void start(platform::RotorBoxSettings boxSettings = {}, bool readsFail = false,
               Calibration calibration = {{62, 2048, 4034}, {62, 2048, 4034}})
    {
        calibration.write(dir.path());
        platform::SettingsWriter(dir.filePath("Flip.SQF")).flag('-').flag('-').commit();
        platform::SettingsWriter(dir.filePath("SatIni.SQF"))
            .list({"520", "JN58SD", "11.58", "48.14", "0", "50", "2", "10", "N"})
            .commit();
        box = std::make_unique<platform::SimulatedRotorBox>(boxSettings, clock);
        u3 = std::make_unique<platform::labjack::SimulatedU3>(*box, readsFail);
        trace = std::make_unique<platform::TraceFile>(dir.filePath("trace.txt"), clock);
        tracing = std::make_unique<platform::labjack::TracingLabJack>(*u3, *trace, box.get());
        server = std::make_unique<ZorbaltServer>(*tracing, dialogs);
        server->readSettings(dir.path(), dir.path());
        server->open();
    }

    // Ticks until the motion ends or the limit is reached; the number of ticks.
    int run(int limit)
    {
        int ticks = 0;
        while (server->timerActive() && ticks < limit) {
            clock.ms += kMotionTickMs;
            server->tick();
            ++ticks;
        }
        return ticks;
    }

    // The output switches in the trace, "<channel>=<value>".
    QStringList switches()
    {
        QFile file(dir.filePath("trace.txt"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QStringList result;
        const QStringList lines = QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts);
        for (const QString &line : lines) {
            const QStringList f = line.split(' ');
            if (f.value(1) == "put" && f.value(2) == "40")
                result << f[3] + "=" + f[4];
        }
        return result;
    }

    int argc = 1;
    char name[18] = "test_rotorservers";
    char *argv[1] = {name};
    QCoreApplication app{argc, argv};
    QTemporaryDir dir;
    TestClock clock;
    testsupport::DialogRecorder dialogs;
    std::unique_ptr<platform::SimulatedRotorBox> box;
    std::unique_ptr<platform::labjack::SimulatedU3> u3;
    std::unique_ptr<platform::TraceFile> trace;
    std::unique_ptr<platform::labjack::TracingLabJack> tracing;
    std::unique_ptr<ZorbaltServer> server;
};

TEST_F(ZorbaltSteering, ReachesTheTargetSwitchingTheOppositeOutputOffFirst)
{
    start({.startAzimuth = 200, .startElevation = 10});
    EXPECT_EQ(switches(), (QStringList{"0=0", "1=0", "2=0", "3=0"})); // the start: all off
    server->target("150,5 030,0");
    EXPECT_EQ(server->motion(), kLeft | kUp);
    EXPECT_EQ(switches().mid(4), (QStringList{"3=0", "2=1", "0=0", "1=1"}));
    EXPECT_LT(run(2000), 2000);
    // Within one tick's travel past the target (6 degrees a second, 70 ms).
    EXPECT_NEAR(box->azimuth(), 150.5, 0.42 + 0.1);
    EXPECT_NEAR(box->elevation(), 30, 0.42 + 0.1);
    EXPECT_EQ(switches().mid(8), (QStringList{"2=0", "1=0"}));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("|").toStdString();

    // The same target again switches nothing; an empty macro drives to it again.
    const qsizetype before = switches().size();
    server->target("150,5 030,0");
    EXPECT_EQ(switches().size(), before);
    EXPECT_EQ(server->motion(), 0);
}

TEST_F(ZorbaltSteering, ReadErrorsKeepTheLastReadingAndEndInOneStallMessage)
{
    start({.startAzimuth = 100, .startElevation = 10}, true);
    EXPECT_EQ(server->current().azimuth, 0); // no reading ever arrived
    server->target("100 045");
    // The message goes through the dialog service only: without a display that
    // prints it, and a line of the server's own would print it twice.
    testing::internal::CaptureStderr();
    EXPECT_EQ(run(5000), kStallTicks + 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(server->current().elevation, 0);
    EXPECT_TRUE(server->steeringDisabled());
    EXPECT_EQ(dialogs.texts(), QStringList{stallMessage()});
    EXPECT_FALSE(u3->output(0) || u3->output(1) || u3->output(2) || u3->output(3));
    const qsizetype before = switches().size();
    server->target("200 050");
    EXPECT_EQ(switches().size(), before);
    EXPECT_FALSE(server->timerActive());
}

TEST_F(ZorbaltSteering, AStalledRotorIsStoppedDuringAPassWhileTargetsKeepComing)
{
    start({.startAzimuth = 100, .startElevation = 10, .azimuthStalled = true});
    int ticks = 0;
    for (int step = 0; !server->steeringDisabled() && ticks < 3000; ++step) {
        // A new target every two seconds, as while tracking.
        server->target(QString("%1.0 %2.0").arg(200 + step).arg(10 + step % 3));
        ticks += run(28);
    }
    EXPECT_TRUE(server->steeringDisabled());
    EXPECT_LT(ticks, kStallTicks + 30);
    EXPECT_EQ(dialogs.texts(), QStringList{stallMessage()});
    EXPECT_FALSE(u3->output(0) || u3->output(1) || u3->output(2) || u3->output(3));
}

TEST_F(ZorbaltSteering, AnUncalibratedRotorIsNotSteered)
{
    start({}, false, {});
    server->target("100 045");
    server->target("120 045");
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.texts()[0].contains(dir.filePath("LabjackBin.SQF")));
    EXPECT_TRUE(dialogs.texts()[0].contains("calibrated"));
    EXPECT_EQ(switches().size(), 4); // only the start's
    EXPECT_FALSE(server->timerActive());
}

struct MissingU3 : platform::labjack::LabJack {
    int open(int, int, const QString &, bool) override { return platform::labjack::kNotFound; }
    int ePut(int, int, double) override { return ++calls, platform::labjack::kNotOpen; }
    int eGet(int, int, double &, int) override { return ++calls, platform::labjack::kNotOpen; }
    int calls = 0;
};

TEST(ZorbaltWithoutDevice, ShowsTargetsSwitchesNothingAndSaysWhyOnce)
{
    int argc = 1;
    char name[] = "t";
    char *argv[] = {name};
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    Calibration{{62, 2048, 4034}, {62, 2048, 4034}}.write(dir.path());
    MissingU3 device;
    testsupport::DialogRecorder dialogs;
    ZorbaltServer server(device, dialogs);
    server.readSettings(dir.path(), dir.path()); // no Flip.SQF, no SatIni.SQF: defaults
    QStringList titles;
    server.onTargetShown = [&](const QString &, const QString &, const QString &title) { titles << title; };
    server.open();
    server.target("12,5");
    server.target("200.0 030.0");
    EXPECT_EQ(titles, (QStringList{"LJ 012.5/000.0", "LJ 200.0/030.0"}));
    EXPECT_EQ(device.calls, 0);
    EXPECT_FALSE(server.timerActive());
    ASSERT_EQ(dialogs.shown.size(), 2u); // the two tracker files, then the device
    EXPECT_TRUE(dialogs.texts()[0].contains("Flip.SQF"));
    EXPECT_TRUE(dialogs.texts()[1].contains("no LabJack U3 found"));
}

TEST(U3Frames, ChecksumsAndPaddingOfTheExtendedCommands)
{
    namespace u3 = platform::labjack::u3;
    // ConfigIO with FIO4 and FIO5 analog: checksum16 0x0038, checksum8 folds 0x13E into 0x3F.
    EXPECT_EQ(u3::configFioAnalog(0x30).toHex(' ').toStdString(), "3f f8 03 0b 38 00 08 00 00 00 30 00");
    // Feedback switching FIO2 on: echo, BitStateWrite, padded to whole words.
    EXPECT_EQ(u3::feedback(QByteArray::fromHex("0b82")).toHex(' ').toStdString(), "88 f8 02 00 8d 00 00 0b 82 00");
    QByteArray reply = u3::feedback(QByteArray::fromHex("0000"));
    EXPECT_TRUE(u3::replyValid(reply));
    reply[6] = 1; // an error byte: the checksum no longer holds either
    EXPECT_FALSE(u3::replyValid(reply));
}

TEST(ZorbaltIcons, NineDirectionStates)
{
    EXPECT_EQ(directionIconFile(0), "Dark.Ico");
    EXPECT_EQ(directionIconFile(kUp), "Up.Ico");
    EXPECT_EQ(directionIconFile(kLeft | kDown), "Left_Dwn.Ico");
    EXPECT_EQ(directionIconFile(kRight | kUp), "Right_Up.Ico");
    EXPECT_EQ(directionIconFile(kRight), "Right.Ico");
}

} // namespace
