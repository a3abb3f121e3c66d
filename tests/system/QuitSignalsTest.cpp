// The system's quit requests (SIGTERM, SIGINT, SIGHUP) run each program's own
// quit path; a second signal during the quit ends the process at once.

#include "RunningProgram.h"

#include "platform/QuitSignals.h"
#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "platform/dde/DdeConversation.h"
#include "support/FakeIcomRadio.h"
#include "support/ProgramProcess.h"
#include "support/PtyPeer.h"
#include "support/RadioOnCom5.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

using namespace velkora;
using systemtest::RunningProgram;
using systemtest::waitUntil;
using testsupport::runningFrom;

namespace {

int g_argc = 1;
char g_name[] = "test_system";
char *g_argv[] = {g_name};

QDateTime modified(const QString &path) { return QFileInfo(path).lastModified(); }

void makeOld(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2001, 1, 1), QTime(0, 0)), QFileDevice::FileModificationTime));
}

TEST(QuitSignals, OneSignalBecomesOneCallOnTheEventLoop)
{
    QCoreApplication app(g_argc, g_argv);
    int received = 0;
    {
        platform::QuitSignals quitSignals([&](int signal) { received = signal; });
        std::raise(SIGHUP);
        EXPECT_EQ(received, 0); // not inside the signal handler
        EXPECT_TRUE(waitUntil([&] { return received != 0; }));
        EXPECT_EQ(received, SIGHUP);
        EXPECT_TRUE(quitSignals.quitting());
    }
    struct sigaction restored {};
    sigaction(SIGHUP, nullptr, &restored);
    EXPECT_EQ(restored.sa_handler, SIG_DFL);
}

TEST(QuitSignalsDeathTest, SecondSignalEndsAtOnce)
{
    EXPECT_EXIT(
        {
            QCoreApplication app(g_argc, g_argv);
            // A quit that never finishes: only the second signal can end the process.
            platform::QuitSignals quitSignals([](int) {
                std::raise(SIGINT);
                for (;;)
                    pause();
            });
            std::raise(SIGTERM);
            QCoreApplication::exec();
        },
        ::testing::ExitedWithCode(128 + SIGINT), "");
}

class ProgramQuit : public ::testing::Test {
protected:
    QCoreApplication app{g_argc, g_argv};
    testsupport::TempXdg xdg;
    QString root = xdg.configHome() + "/Velkora/";
};

TEST_F(ProgramQuit, TrackerOnSigtermShutsDownClosesItsRadioAndRotorServerAndWritesItsPlace)
{
    testsupport::PtyPeer qubra;
    testsupport::PtyPeer radioPort;
    testsupport::FakeIcomRadio radio(radioPort);
    radio.addRadio(0x60, 145800, 437800);
    QTemporaryDir servers;
    const QString server = servers.path() + "/trovask";
    ASSERT_TRUE(QFile::link(VELKORA_BIN_DIR "/trovask", server));
    ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
    platform::SettingsWriter(root + "ComPorts.SQF").text("3," + qubra.slavePath()).commit();
    platform::SettingsWriter(root + "QubraTracker/ECommParam.SQF").list({"3", "9600", "0", "0", "N"}).commit();
    platform::SettingsWriter(root + "RotorServer.SQF").text(server).commit();
    testsupport::setLine(root + "SatStart.SQF", 1, "+"); // rotor control on at start
    testsupport::setLine(root + "SatStart.SQF", 4, "+"); // start the rotor server
    testsupport::RadioOnCom5{}.writeTo(root, radioPort.slavePath());
    makeOld(root + "SatPos.SQF");
    const QDateTime before = modified(root + "SatPos.SQF");

    RunningProgram tracker(VELKORA_BIN_DIR "/velkora");
    // Up and in its event loop: the server runs and the tracker answers on its data link.
    ASSERT_TRUE(waitUntil([&] { return runningFrom(server); })) << tracker.errors().toStdString();
    ASSERT_TRUE(waitUntil([] { return systemtest::ddeClient({"request", "velkora", "DdeServConv", "DdeServItem"}); }))
        << tracker.errors().toStdString();

    const QString satelliteModeOff = "FEFE6000165A00FD";
    EXPECT_FALSE(radio.newFrames().contains(satelliteModeOff));

    tracker.signal(SIGTERM);
    ASSERT_TRUE(tracker.waitForEnd()) << tracker.errors().toStdString();
    const QStringList closeDown = radio.newFrames();
    EXPECT_TRUE(closeDown.contains(satelliteModeOff)) << closeDown.join(" ").toStdString(); // the radio's close-down
    EXPECT_TRUE(tracker.endedNormally());
    EXPECT_EQ(tracker.exitCode(), 0) << tracker.errors().toStdString();
    EXPECT_GT(modified(root + "SatPos.SQF"), before); // the "&Quit" path stores the window's place
    // A connected server ends only on "Close", writing its own place as it goes.
    EXPECT_TRUE(waitUntil([&] { return !runningFrom(server); }));
    EXPECT_TRUE(QFile::exists(root + "QubraTracker/RotServPos.SQF"));
}

TEST_F(ProgramQuit, RotorServersRunTheirQuitProcedureEvenWhileConnected)
{
    const struct {
        const char *program;
        const char *placeFile;
        int signal;
    } cases[] = {
        {"trovask", "QubraTracker/RotServPos.SQF", SIGTERM},
        {"pelmira", "Egis/EgisServPos.SQF", SIGINT},
        {"trovask", "QubraTracker/RotServPos.SQF", SIGHUP},
    };
    ASSERT_TRUE(QDir().mkpath(root));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.program);
        QFile::remove(root + c.placeFile);
        RunningProgram server(QString(VELKORA_BIN_DIR "/") + c.program);
        // The test is the server's client, and stays connected.
        platform::dde::DdeConversation client;
        ASSERT_TRUE(waitUntil([&] { return client.connect(c.program, "RotServConv"); }))
            << server.errors().toStdString();
        client.execute("ClientOn");
        client.request("RoundTrip"); // answered (with "no such item") only after ClientOn was handled
        server.signal(c.signal);
        ASSERT_TRUE(server.waitForEnd()) << server.errors().toStdString();
        EXPECT_TRUE(server.endedNormally());
        EXPECT_EQ(server.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(root + c.placeFile));
    }
}

TEST_F(ProgramQuit, ElementDownloaderStopsOnSigtermInsideADownload)
{
    ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
    QTcpServer silent; // takes the connection and never answers
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    const QString address = QString("http://127.0.0.1:%1/amateur.txt").arg(silent.serverPort());
    const auto content = [&] {
        QFile kept(root + "Kepler/amateur.txt");
        return kept.open(QIODevice::ReadOnly) ? kept.readAll() : QByteArray();
    };
    const QByteArray before = content();
    RunningProgram keps(VELKORA_BIN_DIR "/velkora-keps", {address});
    ASSERT_TRUE(waitUntil([&] { return silent.hasPendingConnections(); }));

    keps.signal(SIGTERM);
    ASSERT_TRUE(keps.waitForEnd()) << keps.errors().toStdString();
    EXPECT_TRUE(keps.endedNormally());
    EXPECT_EQ(keps.exitCode(), 128 + SIGTERM);
    EXPECT_EQ(content(), before); // the file the download would have replaced is kept
}

} // namespace
