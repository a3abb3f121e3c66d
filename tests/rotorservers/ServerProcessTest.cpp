// The real servers under real traffic: targets faster than the wire takes
// them, damaged settings, a tracker that is killed, a second copy, a stored
// window place off every screen. The port is a pseudo-terminal; for Pelmira
// its peer answers as the EGIS controller and drives CTS.

#include "ServerProcess.h"
#include "ServerProcessFixture.h"
#include "rotor/RotorLink.h"
#include "rotor/SystemLinkServices.h"
#include "support/DialogRecorder.h"
#include "support/PtyPeer.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace velkora;
using namespace velkora::rotorservers::test;

namespace {

// Trovask's commands on the wire, in order.
QStringList trovaskCommands(const QByteArray &received)
{
    QStringList commands;
    for (const QString &part : QString::fromLatin1(received).split("AZ", Qt::SkipEmptyParts))
        commands << "AZ" + part;
    return commands;
}

// Pelmira's commands on the wire (each ends with CR), in order.
QStringList pelmiraCommands(const QByteArray &received)
{
    return QString::fromLatin1(received).split('\r', Qt::SkipEmptyParts);
}

class ServerProcesses : public ServerProcessFixture {
protected:
    ServerProcesses()
    {
        // Port 1 (the default a damaged Pelmira setup used to fall back to) and port 3 are the peer.
        write("ComPorts.SQF", {"1," + peer.slavePath(), "3," + peer.slavePath()});
        write("QubraTracker/ECommParam.SQF", {"3", "9600", "0", "0", "N"});
        write("Egis/EgisParam.SQF", {"3", "1200", "38", "42"});
        peer.setResponder([](QByteArray &unanswered) {
            // The EGIS controller answers a query with the angle in characters 4 to 9.
            QByteArray reply;
            qsizetype end;
            while ((end = unanswered.indexOf('\r')) >= 0) {
                if (unanswered.left(end).endsWith("=?"))
                    reply += "&* 010.00\r";
                unanswered.remove(0, end + 1);
            }
            return reply;
        });
    }

    // Pelmira's controller is switched on (or off): its CTS line is high (low).
    QProcessEnvironment withControllerOn(bool on = true)
    {
        QFile cts(programs.filePath("cts"));
        EXPECT_TRUE(cts.open(QIODevice::WriteOnly));
        cts.write(on ? "1" : "0");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LD_PRELOAD", VELKORA_MODEMLINES_PRELOAD);
        env.insert("VELKORA_TEST_CTS_DEVICE", peer.slavePath());
        env.insert("VELKORA_TEST_CTS_FILE", cts.fileName());
        env.insert("ASAN_OPTIONS", "verify_asan_link_order=0"); // the preload comes before the sanitizer
        return env;
    }

    testsupport::PtyPeer peer;
};

TEST_F(ServerProcesses, TrovaskSendsTheNewestOfFastTargetsAndEndsSoonAfterClose)
{
    ServerProcess trovask("trovask", programs.path());
    ASSERT_TRUE(trovask.start());
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("trovask"));
    // 150 targets in about 3 s, six times faster than the wire's pause.
    for (int az = 1; az <= 150; ++az) {
        tracker.send(QString("%1.0 010.0").arg(az, 3, 10, QChar('0')));
        QThread::msleep(20);
    }
    // The newest target reaches the wire after the pause, not behind a queue.
    ASSERT_TRUE(waitUntil([&] { return peer.received().contains("AZ150.0 EL010.0"); }, 3000))
        << peer.received().right(200).toStdString();
    const QStringList commands = trovaskCommands(peer.received());
    EXPECT_LT(commands.size(), 50) << "targets were queued";
    for (qsizetype i = 1; i < commands.size(); ++i) // never an older position after a newer one
        EXPECT_GE(commands[i].mid(2, 5).toDouble(), commands[i - 1].mid(2, 5).toDouble()) << commands[i].toStdString();

    tracker.send("Close");
    EXPECT_TRUE(trovask.waitForEnd(5000));
    EXPECT_TRUE(trovaskCommands(peer.received()).last() == "AZ150.0 EL010.0");
}

TEST_F(ServerProcesses, PelmiraSendsEverySecondWhileTargetsComeEveryHalfSecond)
{
    ServerProcess pelmira("pelmira", programs.path(), withControllerOn());
    ASSERT_TRUE(pelmira.start());
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("pelmira"));
    const QByteArray queries = "&* AZ=?\r&* EL=?\r";
    ASSERT_TRUE(waitUntil([&] { return peer.received().startsWith(queries); }, 3000));
    for (int step = 1; step <= 12; ++step) {
        tracker.send(QString("%1.00 %2.00").arg(100 + step).arg(20 + step, 3, 10, QChar('0')));
        QThread::msleep(500);
    }
    // The last target goes out too: azimuth and elevation alternate, one a second.
    EXPECT_TRUE(waitUntil([&] { return peer.received().contains("&* EL=032.00\r"); }, 4000));
    const QStringList sent = pelmiraCommands(peer.received().mid(queries.size()));
    EXPECT_GE(sent.filter("&* AZ=").size(), 3) << sent.join(" | ").toStdString();
    EXPECT_GE(sent.filter("&* EL=").size(), 3) << sent.join(" | ").toStdString();
    tracker.send("Close");
    EXPECT_TRUE(pelmira.waitForEnd(5000));
}

// Without a display the warning that stands while the controller is off is
// printed, once.
TEST_F(ServerProcesses, PelmiraSaysOnceThatTheControllerIsOff)
{
    ServerProcess pelmira("pelmira", programs.path(), withControllerOn(false));
    ASSERT_TRUE(pelmira.start());
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("pelmira"));
    tracker.send("100.00 020.00");
    const QString said = pelmira.waitForMessage("No signal from the Egis control box!");
    QThread::msleep(1500);
    tracker.send("101.00 020.00");
    tracker.send("Close");
    EXPECT_TRUE(pelmira.waitForEnd(5000));
    EXPECT_EQ(pelmira.waitForMessage({}, 0).count("No signal from the Egis control box!"), 1) << said.toStdString();
}

struct DamagedCase {
    const char *program;
    const char *file;                 // relative to the servers' base folder
    std::vector<const char *> lines;  // none: the file is missing
    const char *named;                // what the message says after the path
};

class DamagedSettings : public ServerProcesses, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedSettings, OpenNoPortAndSayWhichFileAndLine)
{
    const DamagedCase &c = GetParam();
    const QString path = base() + c.file;
    QFile::remove(path);
    if (!c.lines.empty()) {
        QStringList lines;
        for (const char *line : c.lines)
            lines << line;
        write(c.file, lines);
    }
    ServerProcess server(c.program, programs.path(), withControllerOn());
    ASSERT_TRUE(server.start());
    const QString said = server.waitForMessage("opens no port");
    EXPECT_TRUE(said.contains(path + ": " + c.named)) << said.toStdString();

    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link(c.program));
    tracker.send("123.4 045.0");
    tracker.send("Close"); // the close delay outlasts a send step
    EXPECT_TRUE(server.waitForEnd(5000));
    EXPECT_TRUE(peer.received().isEmpty()) << peer.received().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    RotorServers, DamagedSettings,
    ::testing::Values(DamagedCase{"pelmira", "Egis/EgisParam.SQF", {}, "not found"},
                      DamagedCase{"pelmira", "Egis/EgisParam.SQF", {"1", "12345", "38", "42"}, "line 2:"},
                      DamagedCase{"pelmira", "Egis/EgisParam.SQF", {"1", "1200", "38"}, "line 4:"},
                      DamagedCase{"trovask", "QubraTracker/ECommParam.SQF", {"3", "9600", "x", "0", "N"}, "line 3:"},
                      DamagedCase{"trovask", "QubraTracker/ECommParam.SQF", {"3", "9600", "0", "0", "W"}, "line 5:"},
                      DamagedCase{"trovask", "QubraTracker/ECommParam.SQF", {}, "not found"}));

// Run by the test below as a process of its own: a tracker that links,
// steers and is then killed.
TEST(DISABLED_KilledTracker, LinksAndWaits)
{
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("trovask"));
    tracker.send("100.0 010.0");
    std::printf("linked\n");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}

TEST_F(ServerProcesses, KilledTrackerLeavesAServerThatTheNextTrackerLinks)
{
    ServerProcess trovask("trovask", programs.path());
    ASSERT_TRUE(trovask.start());
    QProcess killed;
    killed.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_also_run_disabled_tests", "--gtest_filter=DISABLED_KilledTracker.LinksAndWaits"});
    ASSERT_TRUE(waitUntil([&] { return killed.waitForReadyRead(50) || killed.canReadLine(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return peer.received().contains("AZ100.0 EL010.0"); }, 5000));
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    killed.waitForFinished(5000);

    // The server stops sending: its 2-second repetition ends with the conversation.
    QThread::msleep(2500);
    const qsizetype quiet = peer.received().size();
    QThread::msleep(2500);
    EXPECT_EQ(peer.received().size(), quiet) << "still repeating for a tracker that is gone";

    // A second server for the same port says so and ends.
    QTemporaryDir elsewhere;
    ServerProcess second("trovask", elsewhere.path());
    second.start();
    EXPECT_TRUE(second.waitForEnd(5000));
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_TRUE(second.waitForMessage("already running").contains("Trovask is already running"));

    // The next tracker links to the running server instead of starting one.
    testsupport::DialogRecorder dialogs;
    rotor::DdeRotorConversation conversation;
    rotor::DetachedProgramStarter starter;
    rotor::ThreadSleeper sleeper;
    rotor::RotorLink link(conversation, starter, sleeper, dialogs, QLocale::c());
    link.start(programs.filePath("trovask"));
    EXPECT_EQ(starter.lastProcessId(), 0);
    EXPECT_TRUE(dialogs.shown.empty());
    link.sendAngles(200, 20, 1);
    EXPECT_TRUE(waitUntil([&] { return peer.received().contains("AZ200.0 EL020.0"); }, 3000));
    link.close();
    EXPECT_TRUE(trovask.waitForEnd(5000));
}

TEST_F(ServerProcesses, StoredPlaceOffEveryScreenIsBroughtBack)
{
    write("QubraTracker/RotServPos.SQF", {"2147483647", "2147483647"});
    ServerProcess trovask("trovask", programs.path());
    ASSERT_TRUE(trovask.start());
    TrackerStandIn tracker;
    ASSERT_TRUE(tracker.link("trovask"));
    tracker.send("Close"); // the quit procedure writes the place
    ASSERT_TRUE(trovask.waitForEnd(5000));
    platform::SettingsReader place(base() + "QubraTracker/RotServPos.SQF");
    const int left = place.integer();
    const int top = place.integer();
    // The offscreen platform's one screen is 800 x 800; the window lies in its lower right corner.
    EXPECT_TRUE(left > 400 && left < 800) << left;
    EXPECT_TRUE(top > 400 && top < 800) << top;
}

} // namespace

TEST_F(ServerProcesses, StartsAndStopsLeaveTheStoredPlaceAsItWas)
{
    expectStartsAndStopsKeepThePlace("trovask", "QubraTracker/RotServPos.SQF");
}
