// The whole chain with real processes: the rotor link starts Trovask from a
// server folder, links over DDE, steers, and a pseudo-terminal stands in for
// the Qubra interface.

#include "rotor/RotorLink.h"
#include "rotor/RotorSteering.h"
#include "rotor/SystemLinkServices.h"
#include "support/DialogRecorder.h"
#include "support/PtyPeer.h"
#include "support/TempXdg.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using namespace velkora;

namespace {

// A detached server is not our child: a process that ended may stay a zombie
// until its new parent reaps it, so the state is read from /proc.
bool processAlive(qint64 pid)
{
    if (pid <= 0)
        return false;
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype end = line.lastIndexOf(')');
    return end >= 0 && line.mid(end + 2, 1) != "Z";
}

bool waitForExit(qint64 pid, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (processAlive(pid)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The commands as the interface receives them, repetitions folded.
QStringList distinctCommands(const QByteArray &received)
{
    QStringList commands;
    for (const QString &part : QString::fromLatin1(received).split("AZ", Qt::SkipEmptyParts)) {
        const QString command = "AZ" + part;
        if (commands.isEmpty() || commands.last() != command)
            commands << command;
    }
    return commands;
}

class RotorServerEndToEnd : public ::testing::Test {
protected:
    RotorServerEndToEnd()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QString base = xdg.configHome() + "/Velkora/";
        writeFile(base + "ComPorts.SQF", "3," + peer.slavePath().toLocal8Bit() + "\r\n");
        writeFile(base + "QubraTracker/ECommParam.SQF", "3\r\n9600\r\n0\r\n0\r\nN\r\n");
        const QString server = servers.path() + "/trovask";
        EXPECT_TRUE(QFile::link(VELKORA_BIN_DIR "/trovask", server));
    }
    ~RotorServerEndToEnd() override
    {
        // A server that did not end by itself is ended here.
        if (processAlive(starter.lastProcessId()))
            ::kill(static_cast<pid_t>(starter.lastProcessId()), SIGKILL);
    }

    int argc = 1;
    char name[11] = "test_rotor";
    char *argv[1] = {name};
    QCoreApplication app{argc, argv};
    testsupport::TempXdg xdg;
    testsupport::PtyPeer peer;
    QTemporaryDir servers;
    testsupport::DialogRecorder dialogs;
    rotor::DdeRotorConversation conversation;
    rotor::DetachedProgramStarter starter;
    rotor::ThreadSleeper sleeper;
};

TEST_F(RotorServerEndToEnd, TrovaskReceivesTheTargetsOfAPassAndEndsAfterClose)
{
    rotor::RotorLink link(conversation, starter, sleeper, dialogs, QLocale::c());
    rotor::RotorSettings settings;
    settings.decimals = 1;
    rotor::RotorSteering steering(settings, [&](double az, double el) { link.sendAngles(az, el, settings.decimals); });
    steering.setServerInUse(true);

    link.start(servers.path() + "/trovask");
    ASSERT_TRUE(processAlive(starter.lastProcessId()));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(conversation.isConnected());
    EXPECT_EQ(link.service(), "trovask");

    // A rising pass: pre-positioned below the horizon, then followed, one
    // tick after the other (the server keeps only the newest of targets that
    // come faster than its wire takes them).
    const double aos = 100;
    const std::vector<rotor::RotorTarget> pass{{123.4, -1.0}, {123.4, 45.0}, {130.04, 50.06}};
    const QStringList expected{"AZ123.4 EL000.0", "AZ123.4 EL045.0", "AZ130.0 EL050.1"};
    for (std::size_t tick = 0; tick < pass.size(); ++tick) {
        rotor::SteeringInput input;
        input.position = pass[tick];
        input.trackerTime = aos - 60.0 / 86400;
        input.nextAosTime = aos;
        input.minimumElevation = -3;
        steering.intervalStep(input);
        QDeadlineTimer deadline(3000);
        while (!peer.received().contains(expected[tick].toLatin1()) && !deadline.hasExpired())
            peer.waitForReceived(peer.received().size() + 1, 500);
    }
    EXPECT_EQ(distinctCommands(peer.received()), expected);

    // "Close": the link waits a second; the server ends about two seconds after it.
    link.close();
    EXPECT_TRUE(waitForExit(starter.lastProcessId(), 3000));
    EXPECT_TRUE(QFile::exists(xdg.configHome() + "/Velkora/QubraTracker/RotServPos.SQF"));
}

TEST_F(RotorServerEndToEnd, MissingServerIsReportedAndCostsNothing)
{
    rotor::RotorLink link(conversation, starter, sleeper, dialogs, QLocale::c());
    const QString missing = servers.path() + "/pelmira";
    link.start(missing);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "Server program " + missing + " not found!\n"
                                     "Open menu Setup/Rotor Setup and search the server file.");
    EXPECT_FALSE(conversation.isConnected());
    link.sendAngles(10, 20, 0); // dropped silently
    link.close();
}

} // namespace
