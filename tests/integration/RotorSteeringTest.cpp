// The tracker program steers through a real Trovask process: start-up starts
// the server named in RotorServer.SQF, the ticks send the satellite's
// direction, and the shutdown closes the server.

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/ProgramProcess.h"
#include "support/PtyPeer.h"
#include "support/FakeClock.h"
#include "support/RecordingView.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "trackerapp/TrackerApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace velkora;

// Runs the whole chain in one process. The server binary is linked into a temporary folder, and
// the settings point the rotor interface at a pseudo-terminal and ask for rotor control and the
// server at start. The test then reads what arrives on that terminal.
TEST(RotorSteering, TrackerStartsTrovaskSteersAndClosesIt)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication app(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testsupport::TempXdg xdg;
    testsupport::PtyPeer qubra;
    QTemporaryDir servers;
    const QString server = servers.path() + "/trovask";
    // The link gives the server a path of its own inside the temporary folder, and runningFrom
    // checks for a process by that path before and after shutdown.
    ASSERT_TRUE(QFile::link(VELKORA_BIN_DIR "/trovask", server));

    const QString root = xdg.configHome() + "/Velkora/";
    ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
    platform::SettingsWriter(root + "ComPorts.SQF").text("3," + qubra.slavePath()).commit();
    // The first value, 3, is the same port number that ComPorts.SQF maps to the pseudo-terminal.
    platform::SettingsWriter(root + "QubraTracker/ECommParam.SQF").list({"3", "9600", "0", "0", "N"}).commit();
    platform::SettingsWriter(root + "RotorServer.SQF").text(server).commit();
    testsupport::setLine(root + "SatStart.SQF", 1, "+"); // rotor control on at start
    testsupport::setLine(root + "SatStart.SQF", 4, "+"); // start the rotor server

    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    testsupport::RecordingView view;
    clock.setTracker(17345.2410); // the space station high above the station
    {
        // The inner block ends the tracker's lifetime before the wait below, so the server's exit
        // is checked after both runShutdown and destruction.
        trackerapp::TrackerApp tracker(dialogs, clock, "VelkoraRotorTest");
        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        ASSERT_TRUE(tracker.showWindow());
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("\n").toStdString();
        for (int i = 0; i < 3; ++i) {
            clock.advanceSeconds(1);
            tracker.tick(view);
            // Lets work queued during the tick run before the next tick.
            QCoreApplication::processEvents();
        }
        // Polls for up to 8 seconds, in waits of 200 ms, until the direction command shows up on
        // the terminal.
        QDeadlineTimer deadline(8000);
        while (!qubra.received().contains("AZ") && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            qubra.waitForReceived(1, 200);
        }
        // Azimuth and elevation of the satellite, in the interface's wire format.
        const QString received = QString::fromLatin1(qubra.received());
        // EL0[2-9]\d accepts elevations from 020.0 to 099.9, so the satellite must be at least 20
        // degrees up.
        EXPECT_TRUE(received.contains(QRegularExpression("AZ\\d{3}\\.\\d EL0[2-9]\\d\\.\\d"))) << received.toStdString();

        EXPECT_TRUE(testsupport::runningFrom(server));
        tracker::runShutdown(tracker.session(), tracker::QuitPath::QuitMenu, false, tracker.shutdownHooks());
    }
    QDeadlineTimer ended(4000);
    while (testsupport::runningFrom(server) && !ended.hasExpired())
        QThread::msleep(50);
    EXPECT_FALSE(testsupport::runningFrom(server));
}
