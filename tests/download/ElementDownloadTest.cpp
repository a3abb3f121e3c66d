// The download core against a real HTTP server on 127.0.0.1: what is stored,
// what the user is told, and that no temporary file is left on any path.

#include "DownloadFixture.h"

#include "catalogue/download/DownloadAddresses.h"
#include "catalogue/download/DownloadFileName.h"
#include "catalogue/download/ElementDataDetector.h"
#include "support/WithApplication.h"

#include <QNetworkProxy>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace velkora::catalogue::test {
namespace {

using Outcome = DownloadResult::Outcome;

// Tests ElementDownload and its helpers against several servers: the fixture's local HTTP server,
// a TCP port that has just been closed, and an HTTPS server with a freshly made self-signed
// certificate. Most tests run one download per case, first emptying Kepler/, and then check the
// outcome, the reason, the message the user would see, the exact list of files in Kepler/, and
// that no temporary file is left. Messages follow the outcome: "Download successful!" when stored,
// "No Keplerian data found!" when there are no pairs, and "Download failed" with the reason on a
// second line otherwise. Tests without a fixture cover downloadFileName, ElementDataDetector fed
// whole and byte by byte, and readDownloadAddresses.
class ElementDownloadTest : public testsupport::WithApplication<DownloadFixture> {};

// One download to run and what it must leave behind.
struct Case {
    const char *path;          // on the local server
    Outcome outcome;
    QString reason;            // for a failure
    std::optional<QByteArray> bytes;  // stored under the path's file name
};

TEST_F(ElementDownloadTest, CasesAgainstTheLocalServer)
{
    const QByteArray crlf = elementText("\r\n");
    const QByteArray damaged = "AO-7\r\n" + kLine1 + "\r\n" + kLine2 + "\r\nAO-27\r\n" + kLine1 + "\r\n";
    // "/nowhere/nasa.txt" has no route, so the server answers 404; the cut case expects "the body
    // ended after 304 of 404 bytes".
    std::vector<Case> cases = {
        {"/crlf.txt", Outcome::Stored, {}, crlf},
        {"/lf.txt", Outcome::Stored, {}, elementText("\n")},
        {"/cr.txt", Outcome::Stored, {}, elementText("\r")},
        {"/leading.txt", Outcome::Stored, {}, "Current elements\r\n\r\n" + crlf},
        {"/damaged.txt", Outcome::Stored, {}, damaged},
        // Stored under the name the user wrote, not the redirect's.
        {"/old/nasa.txt", Outcome::Stored, {}, crlf},
        {"/amsat.txt", Outcome::NoElementData, {}, std::nullopt},
        {"/page.html", Outcome::NoElementData, {}, std::nullopt},
        {"/other.json", Outcome::NoElementData, {}, std::nullopt},
        {"/gone/nasa.txt", Outcome::Failed, "HTTP 404 Not Found", std::nullopt},
        {"/broken/nasa.txt", Outcome::Failed, "HTTP 500 Internal Server Error", std::nullopt},
        {"/nowhere/nasa.txt", Outcome::Failed, "HTTP 404 Not Found", std::nullopt},
        {"/cut/nasa.txt", Outcome::Failed,
         QString("the body ended after %1 of %2 bytes").arg(crlf.size()).arg(crlf.size() + 100), std::nullopt},
    };
    // Every element-message form is stored as received.
    for (const auto &[path, body] : kElementMessages)
        cases.push_back({path.constData(), Outcome::Stored, {}, body});
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path);
        // Emptying Kepler/ for each case lets its file list show only that case's result.
        QDir(root + "Kepler").removeRecursively();
        const DownloadResult result = run(server.url(c.path));
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.reason, c.reason);
        // Every path here names a file, so the name always exists.
        const QString name = *downloadFileName(c.path);
        if (c.bytes) {
            EXPECT_EQ(result.message(), "Download successful!");
            EXPECT_EQ(result.storedFile, root + "Kepler/" + name);
            EXPECT_EQ(stored(name), *c.bytes);
            // Exactly one file: no partial or extra file next to it.
            EXPECT_EQ(keplerFiles(), QStringList{name});
        } else {
            EXPECT_EQ(keplerFiles(), QStringList());
        }
        if (c.outcome == Outcome::NoElementData) {
            EXPECT_EQ(result.message(), "No Keplerian data found!");
        }
        if (c.outcome == Outcome::Failed) {
            EXPECT_EQ(result.message(), "Download failed\n" + c.reason);
        }
        EXPECT_FALSE(temporaryFilesLeft());
    }
}

TEST_F(ElementDownloadTest, AddressesThatReachNoServer)
{
    QTcpServer closed;
    // Port 0 makes the system choose a free port, which is closed again at once, so connecting to
    // it is refused.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 deadPort = closed.serverPort();
    closed.close();
    const struct {
        QString address;
        QString reason;  // empty: whatever the resolver says
    } cases[] = {
        {"ftp://127.0.0.1/pub/nasa.txt", "FTP addresses are not supported, only http:// and https://"},
        {"file:///etc/nasa.txt", "FILE addresses are not supported, only http:// and https://"},
        {"https://celestrak.org/NORAD/elements/", "the address names no file"},
        {"https://celestrak.org/NORAD\\elements\\", "the address names no file"},
        {"https://celestrak.org/NORAD/elements/..", "the address names no file"},
        {QString("http://127.0.0.1:%1/nasa.txt").arg(deadPort), "Connection refused"},
        {"http://no-such-host.invalid/nasa.txt", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.address.toStdString());
        const DownloadResult result = run(c.address);
        EXPECT_EQ(result.outcome, Outcome::Failed);
        if (!c.reason.isEmpty()) {
            EXPECT_EQ(result.reason, c.reason);
        }
        EXPECT_FALSE(result.reason.isEmpty());
        EXPECT_EQ(keplerFiles(), QStringList());
        EXPECT_FALSE(temporaryFilesLeft());
    }
    // None of these addresses leads to the fixture's server.
    EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(ElementDownloadTest, FileNameIsTheLastPathPartOrTheQuerysGroupAndFormat)
{
    // Each case maps an address to its expected file name. With a query, GROUP and FORMAT are
    // matched without case and give group.format, where "json-pretty" becomes "json" and "tle"
    // becomes "txt". A group full of path and shell characters becomes a single harmless name.
    // Without a GROUP the last path part is used, and a fragment is ignored. An address ending in
    // a slash, "." or ".." gives no name.
    const struct {
        const char *address;
        std::optional<QString> name;
    } cases[] = {
        {"https://celestrak.org/NORAD/elements/amateur.txt", "amateur.txt"},
        {"https://example.org\\tle\\nasa.all", "nasa.all"},
        {"https://example.org/tle/../nasa.txt", "nasa.txt"},
        {"https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=csv", "amateur.csv"},
        {"https://celestrak.org/NORAD/elements/gp.php?FORMAT=json-pretty&group=weather", "weather.json"},
        {"https://celestrak.org/NORAD/elements/gp.php?GROUP=amateur&FORMAT=tle", "amateur.txt"},
        {"https://celestrak.org/NORAD/elements/gp.php?GROUP=../../x;rm%20-rf&FORMAT=xml", "__.._x_rm_-rf.xml"},
        {"https://celestrak.org/NORAD/elements/gp.php?CATNR=25544", "gp.php"},
        {"https://example.org/get?file=tle/nasa.txt", "get"},
        {"https://example.org/tle/nasa.txt#latest", "nasa.txt"},
        {"https://example.org/tle/", std::nullopt},
        {"https://example.org\\tle\\", std::nullopt},
        {"https://example.org/..", std::nullopt},
        {"https://example.org/.", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(downloadFileName(c.address), c.name) << c.address;
}

// A nasa.txt already in Kepler/ stays as it was whatever goes wrong.
TEST_F(ElementDownloadTest, FailingDownloadKeepsTheOlderFile)
{
    // One whole set: the file that must survive every failure.
    const QByteArray older = "AO-7\r\n" + kLine1 + "\r\n" + kLine2 + "\r\n";
    // Served under the name nasa.txt, so a download with no element data meets the older file too.
    server.route("/amsat/nasa.txt", {"200 OK", kAmsatText});
    for (const char *path : {"/gone/nasa.txt", "/cut/nasa.txt", "/amsat/nasa.txt", "/stall/nasa.txt"}) {
        SCOPED_TRACE(path);
        writeFile("Kepler/nasa.txt", older);
        // A limit of 1 s makes the stalling route fail quickly.
        const DownloadResult result = run(server.url(path), 1);
        EXPECT_NE(result.outcome, Outcome::Stored);
        EXPECT_EQ(stored("nasa.txt"), older);
        // The older file stays, and nothing is added beside it.
        EXPECT_EQ(keplerFiles(), QStringList{"nasa.txt"});
        EXPECT_FALSE(temporaryFilesLeft());
    }
    // A good download replaces it.
    server.route("/good/nasa.txt", {"200 OK", elementText("\n")});
    // A good download overwrites the older file.
    EXPECT_EQ(run(server.url("/good/nasa.txt")).outcome, Outcome::Stored);
    EXPECT_EQ(stored("nasa.txt"), elementText("\n"));
}

TEST_F(ElementDownloadTest, RedirectsAreFollowedTenTimesAtMost)
{
    // Routes /hop0 to /hop10, each redirecting to the next; /hop10 is then replaced with the file
    // itself, so the file is ten redirects away.
    for (int hop = 0; hop < 11; ++hop)
        server.route("/hop" + QByteArray::number(hop) + "/nasa.txt",
                     {"302 Found", {}, {{"Location", "/hop" + QByteArray::number(hop + 1) + "/nasa.txt"}}});
    server.route("/hop10/nasa.txt", {"200 OK", elementText("\r\n")});
    // The client may send a request again on a fresh connection, so paths are counted, not requests.
    auto requested = [this](int hop) {
        // The request line starts with the method and the path, followed by a space.
        const QByteArray line = "GET /hop" + QByteArray::number(hop) + "/nasa.txt ";
        return std::any_of(server.requests.begin(), server.requests.end(),
                           [&line](const QByteArray &r) { return r.startsWith(line); });
    };
    // Ten redirects are still followed.
    EXPECT_EQ(run(server.url("/hop0/nasa.txt")).outcome, Outcome::Stored);
    EXPECT_TRUE(requested(10));

    server.requests.clear();
    QDir(root + "Kepler").removeRecursively();
    // /hop10 now redirects once more, making eleven redirects; the download must give up after
    // requesting /hop10, without asking for /hop11.
    server.route("/hop10/nasa.txt", {"302 Found", {}, {{"Location", "/hop11/nasa.txt"}}});
    server.route("/hop11/nasa.txt", {"200 OK", elementText("\r\n")});
    EXPECT_EQ(run(server.url("/hop0/nasa.txt")).outcome, Outcome::Failed);
    EXPECT_TRUE(requested(10));
    EXPECT_FALSE(requested(11));
    EXPECT_EQ(keplerFiles(), QStringList());
    EXPECT_FALSE(temporaryFilesLeft());
}

TEST_F(ElementDownloadTest, SilentServerTimesOut)
{
    // With a limit of 1 s the reason is "no data for 1 s".
    const DownloadResult result = run(server.url("/stall/nasa.txt"), 1);
    EXPECT_EQ(result.message(), "Download failed\nno data for 1 s");
    EXPECT_EQ(keplerFiles(), QStringList());
    EXPECT_FALSE(temporaryFilesLeft());
}

TEST_F(ElementDownloadTest, UnwritableTargetFails)
{
    // A folder where the file should go cannot be replaced by it.
    QDir().mkpath(root + "Kepler/nasa.txt");
    // /old/nasa.txt redirects, but the file would still be stored as nasa.txt.
    const DownloadResult result = run(server.url("/old/nasa.txt"));
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(result.reason.startsWith("cannot write " + root + "Kepler/nasa.txt")) << result.reason.toStdString();
    // The folder in the way is left as it was.
    EXPECT_TRUE(QFileInfo(root + "Kepler/nasa.txt").isDir());
    // keplerFiles lists files only, so the folder does not count.
    EXPECT_EQ(keplerFiles(), QStringList());
    EXPECT_FALSE(temporaryFilesLeft());
}

TEST_F(ElementDownloadTest, LargeBodyIsStreamedWithProgress)
{
    ElementDownload download(root);
    // Attached before the run, so every progress step is recorded.
    QSignalSpy progress(&download, &ElementDownload::progress);
    const DownloadResult result = run(download, server.url("/large.txt"));
    ASSERT_EQ(result.outcome, Outcome::Stored);
    const qint64 size = kLargeBodyBytes;
    EXPECT_EQ(QFileInfo(root + "Kepler/large.txt").size(), size);
    EXPECT_TRUE(stored("large.txt").startsWith(elementText("\r\n")));
    // Several steps, each with the announced length, the last one complete.
    ASSERT_GT(progress.size(), 2);
    // Each step carries the bytes received and the announced total: the first one already has the
    // full total, and the last one has received all of it.
    EXPECT_EQ(progress.first().at(1).toLongLong(), size);
    EXPECT_EQ(progress.last().at(0).toLongLong(), size);
}

TEST_F(ElementDownloadTest, RequestHeadersCookiesAndNoProxy)
{
    // A proxy for the whole program that does not exist: the download goes direct.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", 1));
    server.route("/first.txt", {"200 OK", elementText("\r\n"), {{"Set-Cookie", "session=abc42; Path=/"}}});
    ElementDownload download(root);
    // The same download object is used for both requests, so a cookie set by the first can be sent
    // back with the second.
    EXPECT_EQ(run(download, server.url("/first.txt")).outcome, Outcome::Stored);
    EXPECT_EQ(run(download, server.url("/crlf.txt")).outcome, Outcome::Stored);
    // The proxy is reset before the assertions, so a failed one cannot leave it set for later
    // tests.
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    ASSERT_GE(server.requests.size(), 2);
    const QByteArray first = server.requests.first();
    const QByteArray second = server.requests.last();
    EXPECT_TRUE(first.startsWith("GET /first.txt HTTP/1.1\r\n"));
    EXPECT_TRUE(first.contains("\r\nAccept: text/html, */*\r\n"));
    EXPECT_TRUE(first.contains("\r\nUser-Agent: Velkora/"));
    // No header may contain "Indy".
    EXPECT_FALSE(first.contains("Indy"));
    EXPECT_TRUE(second.startsWith("GET /crlf.txt HTTP/1.1\r\n"));
    // The cookie from the first reply comes back without its Path attribute.
    EXPECT_TRUE(second.contains("\r\nCookie: session=abc42\r\n"));
}

TEST_F(ElementDownloadTest, OneDownloadAtATimeAndCancel)
{
    ElementDownload download(root);
    QSignalSpy finished(&download, &ElementDownload::finished);
    // The stalling route keeps the transfer running.
    ASSERT_TRUE(download.start(server.url("/stall/nasa.txt")));
    // A second start while one is running is refused and does not replace it.
    EXPECT_FALSE(download.start(server.url("/crlf.txt")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !server.requests.isEmpty(); }, 10000));
    // The event loop keeps turning while the transfer hangs: ticks keep coming.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(50);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 5; }, 10000));
    EXPECT_TRUE(download.running());
    // The body is being written to the temporary file while the transfer runs.
    EXPECT_TRUE(QFile::exists(root + kBodyFile));
    // cancel emits finished before it returns, so the count can be checked at once.
    download.cancel();
    ASSERT_EQ(finished.size(), 1);
    EXPECT_EQ(finished[0][0].value<DownloadResult>().message(), "Download failed\ncancelled");
    EXPECT_FALSE(download.running());
    EXPECT_EQ(keplerFiles(), QStringList());
    EXPECT_FALSE(temporaryFilesLeft());
}

// Element data is a line starting with "1 " directly followed by a line starting with "2 "; CR, LF
// or CR LF may end a line, and any text may come before.
TEST(ElementDataDetectorTest, PairsAcrossLineEndsAndChunks)
{
    const struct {
        QByteArray text;
        bool found;
    } cases[] = {
        {"1 a\r\n2 b\r\n", true},
        {"1 a\n2 b", true},
        {"1 a\r2 b\r", true},
        {"intro\r\n\r\n1 a\r\n2 b\r\n", true},
        {"1 a\r\n\r\n2 b\r\n", false},   // not right after it
        {"2 b\r\n1 a\r\n", false},       // wrong order
        {"1a\r\n2 b\r\n", false},
        {" 1 a\r\n2 b\r\n", false},
        {"1 a\r\n", false},
        {"", false},
    };
    for (const auto &c : cases) {
        // Whole, and one byte at a time so every split of a CR LF is met.
        ElementDataDetector whole;
        whole.feed(c.text);
        ElementDataDetector bytewise;
        for (char ch : c.text)
            bytewise.feed(QByteArrayView(&ch, 1));
        EXPECT_EQ(whole.found(), c.found) << c.text.toStdString();
        EXPECT_EQ(bytewise.found(), c.found) << c.text.toStdString();
    }
}

TEST(DownloadAddressesTest, CommentAndBlankLinesAreNotListed)
{
    QTemporaryDir dir;
    const QString root = dir.path() + "/";
    // Without Celestrak.SQF the list is empty.
    EXPECT_EQ(readDownloadAddresses(root), QStringList());
    QFile file(root + "Celestrak.SQF");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Lines end in CR LF, LF or a lone CR. Blank lines, a line of spaces and lines starting with
    // ';' are dropped, which leaves the first and the last address.
    file.write("; addresses\r\nhttps://a.example/x.txt\r\n\r\n  \r\n;https://b.example/y.txt\nhttps://c.example/z.txt\r");
    file.close();
    EXPECT_EQ(readDownloadAddresses(root), QStringList({"https://a.example/x.txt", "https://c.example/z.txt"}));
}

// A server whose certificate does not verify (self-signed) is refused; nothing
// is requested or stored, and nothing turns verification off.
TEST_F(ElementDownloadTest, SelfSignedCertificateIsRefused)
{
    // Without a TLS backend the HTTPS server cannot run.
    ASSERT_TRUE(QSslSocket::supportsSsl()) << "the toolkit has no TLS backend";
    QProcess openssl;
    openssl.setWorkingDirectory(dir.path());
    openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "test-only.key", "-out",
                              "test-only.crt", "-days", "2", "-subj", "/CN=127.0.0.1",
                              "-addext", "subjectAltName=IP:127.0.0.1"});
    // If the openssl command is not there, the test is skipped.
    if (!openssl.waitForStarted())
        GTEST_SKIP() << "openssl is not installed";
    ASSERT_TRUE(openssl.waitForFinished(60000));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    QFile certificate(dir.path() + "/test-only.crt");
    QFile key(dir.path() + "/test-only.key");
    ASSERT_TRUE(certificate.open(QIODevice::ReadOnly) && key.open(QIODevice::ReadOnly));
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificate(QSslCertificate(certificate.readAll()));
    tls.setPrivateKey(QSslKey(key.readAll(), QSsl::Rsa));
    // The server serves HTTPS with the fresh certificate and key.
    testsupport::LocalHttpServer https(tls);
    https.route("/nasa.txt", {"200 OK", elementText("\r\n")});

    const DownloadResult result = run(https.url("/nasa.txt"));
    EXPECT_EQ(result.outcome, Outcome::Failed);
    EXPECT_TRUE(result.reason.startsWith("certificate not accepted: ")) << result.reason.toStdString();
    // The handshake fails before any HTTP request is read, so the server records none.
    EXPECT_TRUE(https.requests.isEmpty());
    EXPECT_EQ(keplerFiles(), QStringList());
    EXPECT_FALSE(temporaryFilesLeft());
}

} // namespace
} // namespace velkora::catalogue::test
