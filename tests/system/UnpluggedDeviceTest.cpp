// A serial device pulled out under a running program (a USB adapter mid-pass):
// the program says so once, does not spin on the dead device, and takes the
// device back when it reappears on the same path.

#include "RunningProgram.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/FakeIcomRadio.h"
#include "support/PtyPeer.h"
#include "support/RadioOnCom5.h"
#include "support/TempXdg.h"

#include <QCoreApplication>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace velkora;
using systemtest::RunningProgram;
using systemtest::waitUntil;
using testsupport::PtyPeer;

namespace {

constexpr const char *kGoneAway = "has gone away";
// Far more than a program waiting for its device needs over the observation
// below, far less than one retrying a dead device (thousands a second).
constexpr qint64 kIdleSystemCalls = 1000;

class UnpluggedDevice : public ::testing::Test {
protected:
    // The settings' device path, a link to whichever pseudo-terminal is "plugged in".
    void plugIn(const PtyPeer &peer)
    {
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(peer.slavePath(), link));
    }

    // Pulled out: the device and its path are gone, as /dev/ttyUSB0 is. (A link left
    // behind would let a re-open reach a pseudo-terminal that another test gets under
    // the same number.)
    void unplug(PtyPeer &peer)
    {
        QFile::remove(link);
        peer.close();
    }

    // What the program does while its device is away: one report, few system calls.
    void expectOneReportAndNoSpinning(RunningProgram &program)
    {
        ASSERT_TRUE(waitUntil([&] { return program.errors().contains(kGoneAway); })) << program.errors().toStdString();
        const qint64 before = program.systemCalls();
        QThread::sleep(6); // two re-open attempts and several repetitions of the program's own traffic
        const qint64 during = program.systemCalls() - before;
        RecordProperty("readAndWriteCallsWhileAway", static_cast<int>(during));
        EXPECT_LT(during, kIdleSystemCalls);
        EXPECT_EQ(program.errors().count(kGoneAway), 1) << program.errors().toStdString();
    }

    int argc = 1;
    char name[12] = "test_system";
    char *argv[1] = {name};
    QCoreApplication app{argc, argv};
    testsupport::TempXdg xdg;
    QString root = xdg.configHome() + "/Velkora/";
    QString link = xdg.root() + "/ttyUSB0";
};

TEST_F(UnpluggedDevice, TrovaskReportsOnceStopsAndResumesOnTheSameDevice)
{
    auto interface = std::make_unique<PtyPeer>();
    plugIn(*interface);
    ASSERT_TRUE(QDir().mkpath(root + "QubraTracker"));
    platform::SettingsWriter(root + "ComPorts.SQF").text("3," + link).commit();
    platform::SettingsWriter(root + "QubraTracker/ECommParam.SQF").list({"3", "9600", "0", "0", "N"}).commit();

    RunningProgram trovask(VELKORA_BIN_DIR "/trovask");
    ASSERT_TRUE(waitUntil([] { return systemtest::ddeClient({"execute", "trovask", "RotServConv", "123.4 45.6"}); }))
        << trovask.errors().toStdString();
    ASSERT_TRUE(interface->waitForReceived(1, 10000)) << trovask.errors().toStdString();

    unplug(*interface);
    expectOneReportAndNoSpinning(trovask);

    PtyPeer replugged;
    plugIn(replugged);
    // The repetition of the last command reaches the new device.
    EXPECT_TRUE(replugged.waitForReceived(1, 15000)) << trovask.errors().toStdString();
    EXPECT_EQ(trovask.errors().count(kGoneAway), 1);
}

TEST_F(UnpluggedDevice, TrackerRadioLinkReportsOnceAndResumesWhenTheAdapterIsBack)
// Away, the radio counts as lost (CAT off); back on its path, it is tuned again without a restart.
{
    struct Radio {
        PtyPeer peer;
        testsupport::FakeIcomRadio bus{peer};
        Radio() { bus.addRadio(0x60, 145800, 437800); }
    };
    auto radio = std::make_unique<Radio>();
    plugIn(radio->peer);
    ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
    testsupport::RadioOnCom5{}.writeTo(root, link);

    RunningProgram tracker(VELKORA_BIN_DIR "/velkora");
    ASSERT_TRUE(radio->peer.waitForReceived(1, 20000)) << tracker.errors().toStdString();
    ASSERT_TRUE(waitUntil([] { return systemtest::ddeClient({"request", "velkora", "DdeServConv", "DdeServItem"}); }));

    unplug(radio->peer);
    expectOneReportAndNoSpinning(tracker);

    auto replugged = std::make_unique<Radio>();
    plugIn(replugged->peer);
    EXPECT_TRUE(replugged->peer.waitForReceived(1, 20000)) << tracker.errors().toStdString();

    tracker.signal(SIGTERM);
    EXPECT_TRUE(tracker.waitForEnd());
    EXPECT_TRUE(tracker.endedNormally());
}

} // namespace
