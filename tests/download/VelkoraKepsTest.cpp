// velkora-keps as a real process, in temporary user folders, against the
// local HTTP server of this test.

#include "DownloadFixture.h"

#include "support/TempXdg.h"
#include "support/WithApplication.h"

#include <QProcess>

namespace velkora::catalogue::test {
namespace {

class VelkoraKepsTest : public testsupport::WithApplication<DownloadFixture> {
protected:
    VelkoraKepsTest()
    {
        settingsRoot = xdg.configHome() + "/Velkora/";
        QDir().mkpath(settingsRoot);
        QFile file(settingsRoot + "Celestrak.SQF");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("; local\r\n" + server.url("/crlf.txt").toLatin1() + "\r\n" + server.url("/gone/nasa.txt").toLatin1()
                   + "\r\n");
    }

    struct Run {
        int exitCode = -1;
        QString out;
    };

    // Runs the program while this thread's event loop serves its requests.
    Run keps(const QStringList &arguments)
    {
        QProcess process;
        process.start(VELKORA_BINARY_DIR "/bin/velkora-keps", arguments);
        QSignalSpy finished(&process, &QProcess::finished);
        EXPECT_TRUE(finished.wait(60000));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput())};
    }

    testsupport::TempXdg xdg;
    QString settingsRoot;
};

TEST_F(VelkoraKepsTest, ListsTheAddresses)
{
    const Run run = keps({"--list"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, server.url("/crlf.txt") + "\n" + server.url("/gone/nasa.txt") + "\n");
}

TEST_F(VelkoraKepsTest, AGroupQueryInCsvIsStoredAsTheGroupsCsvFile)
{
    const QString address = server.url("/gp.php?GROUP=amateur&FORMAT=csv");
    const Run run = keps({address});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, address + ": Download successful!\n");
    QFile stored(settingsRoot + "Kepler/amateur.csv");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), kElementMessages.front().second);
}

TEST_F(VelkoraKepsTest, ExitCodesOnSuccessFailureAndUsage)
{
    Run run = keps({server.url("/crlf.txt")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, server.url("/crlf.txt") + ": Download successful!\n");
    QFile stored(settingsRoot + "Kepler/crlf.txt");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), elementText("\r\n"));

    run = keps({"--all"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, server.url("/crlf.txt") + ": Download successful!\n" + server.url("/gone/nasa.txt")
                           + ": Download failed - HTTP 404 Not Found\n");

    run = keps({"--timeout", "1", server.url("/stall/nasa.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, server.url("/stall/nasa.txt") + ": Download failed - no data for 1 s\n");
    EXPECT_FALSE(QFile::exists(settingsRoot + "Kepler/nasa.txt"));

    for (const QStringList &wrong : {QStringList{}, QStringList{"--timeout", "x", "--all"}, QStringList{"--bogus"},
                                     QStringList{"--list", "--all"}})
        EXPECT_EQ(keps(wrong).exitCode, 2) << wrong.join(' ').toStdString();
}

} // namespace
} // namespace velkora::catalogue::test
