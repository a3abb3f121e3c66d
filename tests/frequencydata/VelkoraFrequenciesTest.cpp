// velkora-frequencies as a real process, in temporary user folders on the
// delivered settings, against the local HTTP server of this test.

#include "ImportFixture.h"

#include "support/LocalHttpServer.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"

#include <QProcess>
#include <QSignalSpy>

namespace velkora::frequencydata::test {
namespace {

// Each test runs the real velkora-frequencies binary against these temporary folders, with the
// local server answering its requests.
class VelkoraFrequenciesTest : public testsupport::WithApplication<> {
protected:
    VelkoraFrequenciesTest()
    {
        // /stall sends its headers and "[" and then stalls, for the timeout case; /loop redirects
        // to itself, for the redirect limit. /gone has no route, and that case expects HTTP 404.
        server.route("/api/transmitters/?format=json", {"200 OK", fixtureList()});
        server.route("/stall", {"200 OK", "[", {}, testsupport::HttpRoute::Ending::StallAfterHeaders});
        server.route("/loop", {"302 Found", {}, {{"Location", "/loop"}}});
        // A first run installs the delivered settings; its list is missing.
        EXPECT_EQ(run({"--from", xdg.root() + "/missing.json"}).exitCode, 1);
        // After the constructor's first run has installed the settings, Doppler.SQF is overwritten
        // with kOriginal so every test starts from the same bytes.
        dopplerPath = xdg.configHome() + "/Velkora/Doppler.SQF";
        QFile doppler(dopplerPath);
        EXPECT_TRUE(doppler.open(QIODevice::WriteOnly));
        doppler.write(kOriginal);
    }

    struct Run {
        int exitCode = -1;
        QString out, err;
    };

    // Runs the program while this thread's event loop serves its requests.
    Run run(const QStringList &arguments)
    {
        QProcess process;
        process.start(VELKORA_BINARY_DIR "/bin/velkora-frequencies", arguments);
        QSignalSpy finished(&process, &QProcess::finished);
        EXPECT_TRUE(finished.wait(60000));
        // A crash or abnormal end gives -1, so it cannot pass for an exit code of 0.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QByteArray doppler() const
    {
        QFile file(dopplerPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Its SO-50 line equals the list's FM repeater line, which is why runs report "1 left as the
    // operator has them".
    static constexpr const char *kOriginal = "; mine\r\nSO-50,436795.000,145850.000,FM,FM,NOR,0,0\r\n";
    testsupport::TempXdg xdg;
    testsupport::LocalHttpServer server;
    QString dopplerPath;
};

TEST_F(VelkoraFrequenciesTest, DryRunPreviewsAndARealRunWritesOnce)
{
    const QString address = server.url("/api/transmitters/?format=json");
    // A dry run previews the three lines for AO-7 and AO-91 and leaves the file byte for byte as
    // it was.
    Run dry = run({"--from", address, "--dry-run"});
    EXPECT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    EXPECT_TRUE(dry.out.contains("3 lines to add, 0 to update, 0 already up to date, 1 left as the operator has them"))
        << dry.out.toStdString();
    EXPECT_TRUE(dry.out.contains("OSCAR 7 (AO-7),145950.000,432150.000,USB,LSB,REV,0,0,SatNOGS:lin-7530-a:"));
    EXPECT_EQ(doppler(), kOriginal);

    // The address comes from the settings file when --from is not given.
    QFile source(xdg.configHome() + "/Velkora/FrequencySource.SQF");
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    // A comment line, then the address; the run without arguments fetches from it.
    source.write("; where the transmitter list comes from\r\n" + address.toLatin1() + "\r\n");
    source.close();
    Run real = run({});
    EXPECT_EQ(real.exitCode, 0) << real.err.toStdString();
    EXPECT_TRUE(real.err.contains("Doppler.SQF: 3 lines added, 0 updated.")) << real.err.toStdString();
    const QStringList lines = platform::splitLines(doppler());
    // The new lines follow the operator's: AO-7's two in list order, then AO-91's packet line.
    EXPECT_EQ(entryFields(lines), QStringList({"; mine", "SO-50,436795.000,145850.000,FM,FM,NOR,0,0",
                                               "OSCAR 7 (AO-7),145950.000,432150.000,USB,LSB,REV,0,0",
                                               "OSCAR 7 (AO-7),435100.000,0.000,PKT,PKT,NOR,0,0",
                                               "AO-91,435350.000,0.000,PKT,PKT,NOR,0,0"}));
    const QByteArray written = doppler();
    // A second real run finds every line already present and leaves the file alone.
    real = run({});
    EXPECT_EQ(real.exitCode, 0);
    EXPECT_TRUE(real.err.contains("up to date; nothing was written")) << real.err.toStdString();
    EXPECT_EQ(doppler(), written);
    // Three requests: the dry run and the two real runs. The constructor's run read a local file
    // path and sent none.
    EXPECT_EQ(server.requests.size(), 3);
}

TEST_F(VelkoraFrequenciesTest, FailuresAndUsage)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        QString error;
    };
    // Exit code 1 is used for failed fetches and bad content, 2 for usage errors; in every case
    // nothing goes to stdout and Doppler.SQF keeps kOriginal.
    const std::vector<Case> cases = {
        {{"--from", server.url("/gone")}, 1, "HTTP 404"},
        {{"--from", server.url("/stall"), "--timeout", "1"}, 1, "no data for 1 s"},
        {{"--from", server.url("/loop")}, 1, "too many redirects"},
        {{"--from", VELKORA_SOURCE_DIR "/README.md"}, 1, "not JSON"},
        {{"--from", "http://127.0.0.1:1/list.json"}, 1, "Doppler.SQF was not changed"},
        {{"--frm", "x"}, 2, "velkora-frequencies: Unknown option 'frm'.\nTry 'velkora-frequencies --help'"},
        {{"--timeout", "0"}, 2, "velkora-frequencies: --timeout wants a whole number of seconds from 1, not \"0\""},
        {{"extra"}, 2, "velkora-frequencies: unexpected argument \"extra\""},
    };
    for (const Case &c : cases) {
        const Run r = run(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.error)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_EQ(doppler(), kOriginal);
    }
    // --version and --help write to stdout and exit 0.
    const Run version = run({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("velkora-frequencies ")) << version.out.toStdString();
    EXPECT_TRUE(run({"--help"}).out.contains("--dry-run"));
}

} // namespace
} // namespace velkora::frequencydata::test
