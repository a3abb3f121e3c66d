// velkora-keps as a real process, in temporary user folders, against the
// local HTTP server of this test.

#include "DownloadFixture.h"

#include "support/TempXdg.h"
#include "support/WithApplication.h"

#include <QProcess>

namespace velkora::catalogue::test {
namespace {

// Before each test the constructor writes an address file into the temporary settings folder that
// velkora-keps reads.
class VelkoraKepsTest : public testsupport::WithApplication<DownloadFixture> {
protected:
    VelkoraKepsTest()
    {
        // The path ends in '/', so file names below are appended directly.
        settingsRoot = xdg.configHome() + "/Velkora/";
        QDir().mkpath(settingsRoot);
        QFile file(settingsRoot + "Celestrak.SQF");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // A comment line starting with ';' and two addresses, all with CRLF endings; the --list
        // test expects only the two addresses, so the comment line is skipped.
        file.write("; local\r\n" + server.url("/crlf.txt").toLatin1() + "\r\n" + server.url("/gone/nasa.txt").toLatin1()
                   + "\r\n");
    }

    struct Run {
        // Stays -1 only if no result is filled in from the process.
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Runs the program while this thread's event loop serves its requests.
    Run keps(const QStringList &arguments)
    {
        QProcess process;
        process.start(VELKORA_BINARY_DIR "/bin/velkora-keps", arguments);
        // The spy is attached before this thread's event loop runs again, so the finished signal
        // cannot pass unseen; wait() then turns that loop, which lets the in-process server
        // answer.
        QSignalSpy finished(&process, &QProcess::finished);
        EXPECT_TRUE(finished.wait(60000));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    testsupport::TempXdg xdg;
    QString settingsRoot;
};

TEST_F(VelkoraKepsTest, ListsTheAddresses)
{
    // Prints each address on its own line with LF endings, though the file uses CRLF.
    const Run run = keps({"--list"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, server.url("/crlf.txt") + "\n" + server.url("/gone/nasa.txt") + "\n");
}

TEST_F(VelkoraKepsTest, AGroupQueryInCsvIsStoredAsTheGroupsCsvFile)
{
    // A group query in CSV format is stored under the group name with a .csv extension, holding
    // exactly the bytes of the first element message.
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
    // A single address is stored under its last path segment and exits 0.
    Run run = keps({server.url("/crlf.txt")});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, server.url("/crlf.txt") + ": Download successful!\n");
    QFile stored(settingsRoot + "Kepler/crlf.txt");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.readAll(), elementText("\r\n"));

    // --all fetches every address in the file: successes go to standard output, failures to
    // standard error, and a single failure makes the exit code 1.
    run = keps({"--all"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, server.url("/crlf.txt") + ": Download successful!\n");
    EXPECT_EQ(run.err, server.url("/gone/nasa.txt") + ": Download failed - HTTP 404 Not Found\n") << run.err.toStdString();

    // With a one-second timeout the silent path fails after 1 s of no data and leaves no file
    // behind.
    run = keps({"--timeout", "1", server.url("/stall/nasa.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, server.url("/stall/nasa.txt") + ": Download failed - no data for 1 s\n");
    EXPECT_FALSE(QFile::exists(settingsRoot + "Kepler/nasa.txt"));
}

TEST_F(VelkoraKepsTest, ARedirectLoopIsNamedAsOne)
{
    // The route redirects to itself, so the program follows redirects until its limit and names
    // the loop.
    server.route("/loop.txt", {"302 Found", {}, {{"Location", "/loop.txt"}}});
    const Run run = keps({server.url("/loop.txt")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, server.url("/loop.txt") + ": Download failed - too many redirects\n");
}

TEST_F(VelkoraKepsTest, HelpAndVersionGoToStandardOutputWithExitCodeZero)
{
    for (const QString &flag : {"--help", "-h"}) {
        const Run run = keps({flag});
        EXPECT_EQ(run.exitCode, 0) << flag.toStdString();
        EXPECT_TRUE(run.out.startsWith("usage: velkora-keps --list\n")) << run.out.toStdString();
        EXPECT_EQ(run.err, "");
    }
    const Run run = keps({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.startsWith("velkora-keps ")) << run.out.toStdString();
}

TEST_F(VelkoraKepsTest, AWrongCommandLineSaysWhatWasWrongAndExitsTwo)
{
    // Each bad command line gives exit code 2, the reason followed by a hint on standard error,
    // and nothing on standard output.
    const struct {
        QStringList arguments;
        const char *reason;
    } cases[] = {
        {{}, "no address given"},
        {{"--timeout", "x", "--all"}, "--timeout wants a whole number of seconds from 1, not \"x\""},
        {{"--timeout", "0", "--all"}, "--timeout wants a whole number of seconds from 1, not \"0\""},
        {{"--timeout"}, "Missing value after '--timeout'."},
        {{"--bogus"}, "Unknown option 'bogus'."},
        {{"--list", "--all"}, "--list and --all exclude each other"},
        {{"--all", "http://x.example/a.txt"}, "--all takes no address"},
    };
    for (const auto &c : cases) {
        const Run run = keps(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.err, QString("velkora-keps: %1\nTry 'velkora-keps --help' for the usage.\n").arg(c.reason));
        EXPECT_EQ(run.out, "");
    }
}

TEST_F(VelkoraKepsTest, AnUnreadableAddressFileIsReportedWithItsReason)
{
    QFile::remove(settingsRoot + "Celestrak.SQF");
    QDir().mkpath(settingsRoot + "Celestrak.SQF"); // a folder in its place cannot be read, even by root
    // Both --list and --all need the address file, and each exits 1 with the read error's reason.
    for (const QString &flag : {"--list", "--all"}) {
        const Run run = keps({flag});
        EXPECT_EQ(run.exitCode, 1) << flag.toStdString();
        EXPECT_TRUE(run.err.startsWith("velkora-keps: " + settingsRoot + "Celestrak.SQF cannot be read: "))
            << run.err.toStdString();
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
} // namespace velkora::catalogue::test
