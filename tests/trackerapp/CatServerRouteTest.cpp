// The tracker's CAT route through the KCT CAT server: start-up starts one
// Quindar from the program folder that serves both the rotor and the CAT
// topic, the radio's macros reach the simulated card's serial port, and the
// shutdown's "Close" switches the Yaesu CAT off and ends the server.

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/ProgramProcess.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "trackerapp/TrackerApp.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace velkora;

namespace {

// The processes started from the path.
int processesFrom(const QString &path)
{
    int count = 0;
    for (const QString &pid : QDir("/proc").entryList(QDir::Dirs)) {
        QFile cmdline("/proc/" + pid + "/cmdline");
        if (cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().split('\0').value(0) == path.toLocal8Bit())
            ++count;
    }
    return count;
}

// The bytes the card's port A received, in order.
QByteArray portA(const QString &tracePath)
{
    QFile file(tracePath);
    QByteArray bytes;
    if (!file.open(QIODevice::ReadOnly))
        return bytes;
    for (const QString &line : QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.split(' ');
        if (f.value(1) == "out" && f.value(2) == "03e2")
            bytes.append(char(f.value(3).toInt(nullptr, 16)));
    }
    return bytes;
}

} // namespace

TEST(CatServerRoute, OneQuindarServesRotorAndCatAndHearsCloseAtQuit)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = {name};
    QCoreApplication app(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    testsupport::TempXdg xdg;
    QTemporaryDir programs;
    const QString server = programs.path() + "/quindar";
    ASSERT_TRUE(QFile::link(VELKORA_BIN_DIR "/quindar", server));

    const QString root = xdg.configHome() + "/Velkora/";
    const QString trace = xdg.root() + "/kct-trace.txt";
    ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
    platform::SettingsWriter(root + "KCT/Device.SQF").list({"sim", trace, "6", "6", "0", "0", "-"}).commit();
    platform::SettingsWriter(root + "RotorServer.SQF").text(server).commit();
    testsupport::setLine(root + "SatStart.SQF", 4, "+");  // start the rotor server
    testsupport::setLine(root + "SatStart.SQF", 11, "+"); // CAT through the CAT server
    testsupport::setLine(root + "SatIni.SQF", 6, "0");    // no CAT delay: the test need not wait

    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    clock.setTracker(17345.2410);
    const QByteArray off(5, char(0x80));
    {
        trackerapp::TrackerApp tracker(dialogs, clock, "VelkoraCatRouteTest");
        ASSERT_TRUE(tracker.beforeWindow(programs.path(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(),
                                         2026));
        ASSERT_TRUE(tracker.createWindow(96));
        ASSERT_TRUE(tracker.showWindow());
        EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("\n").toStdString();
        EXPECT_EQ(processesFrom(server), 1);
        // The card's set-up writes 3 bytes to port A, the Yaesu start 15; then the tracker's macros follow.
        QDeadlineTimer deadline(8000);
        // CAT is off at start: "RaClose" sends the Yaesu CAT-off command.
        while (portA(trace).size() < 18 + 5 && !deadline.hasExpired())
            QThread::msleep(50);
        EXPECT_EQ(portA(trace).mid(18, 5).toHex().toStdString(), off.toHex().toStdString());
        tracker::runShutdown(tracker.session(), tracker::QuitPath::QuitMenu, false, tracker.shutdownHooks());
    }
    QDeadlineTimer ended(5000);
    while (testsupport::runningFrom(server) && !ended.hasExpired())
        QThread::msleep(50);
    EXPECT_FALSE(testsupport::runningFrom(server));
    // "Close" on the CAT topic: the Yaesu CAT-off command is the last the radio hears.
    EXPECT_EQ(portA(trace).right(5).toHex().toStdString(), off.toHex().toStdString());
}
