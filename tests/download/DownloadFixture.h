/*
 * Shared by the download tests: a fixture that makes a temporary settings root and starts a local
 * HTTP server with routes for the bodies and failures that downloads meet. Its helpers run an
 * ElementDownload to its end and inspect what landed in the root's Kepler folder. The constants
 * describe the bodies: element text with a chosen line end, texts and pages without element pairs,
 * element messages in several forms, and the size of a body that must be streamed. run starts a
 * download, waits up to 60 s for its finished signal and returns the DownloadResult carried by
 * that signal, or a default-built one if none came.
 */
#pragma once
// A temporary settings root, a local HTTP server with the element files and
// failures the downloads meet, and helpers that run a download to its end.

#include "catalogue/download/ElementDownload.h"
#include "support/LocalHttpServer.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velkora::catalogue::test {

// Both lines are 69 characters long and are reused for every satellite in the bodies below.
inline const QByteArray kLine1 = "1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  9994";
inline const QByteArray kLine2 = "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861";

// Two satellites with name lines, each line ended by `eol`.
inline QByteArray elementText(const QByteArray &eol)
{
    // With "\r\n" the result is 304 bytes; with "\n" or "\r" it is 298.
    return "ISS (ZARYA)" + eol + kLine1 + eol + kLine2 + eol + "SO-50" + eol + kLine1 + eol + kLine2 + eol;
}

// No line starts with "1 " or "2 ", so no element pair is found in either text; the page's "<p>1 2
// 3</p>" lines start with "<p>".
inline const QByteArray kAmsatText = "Satellite: ISS\r\nCatalog number: 25544\r\nEpoch time: 25179.15776912\r\n"
                                     "Element set: 999\r\nInclination: 51.6349 deg\r\n";
inline const QByteArray kHtmlPage = "<html><head><title>Elements</title></head><body>\r\n"
                                    "<p>1 2 3</p>\r\n<p>2 3 4</p>\r\n</body></html>\r\n";

// Many times the download's 1 MiB read buffer, so the body arrives in several steps
// however the transport bunches it.
inline constexpr qint64 kLargeBodyBytes = 8 * 1024 * 1024 + 7;

// The forms an element service serves element messages in.
inline const std::vector<std::pair<QByteArray, QByteArray>> kElementMessages{
    {"/gp.php?GROUP=amateur&FORMAT=csv",
     "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
     "MEAN_ANOMALY\r\nISS (ZARYA),25544,2025-06-28T03:47:11.251968,15.50279857,0.0002263,51.6349,252.7052,"
     "302.4301,57.6469\r\n"},
    {"/gp.php?GROUP=amateur&FORMAT=json", "[{\"OBJECT_NAME\": \"ISS (ZARYA)\", \"NORAD_CAT_ID\": 25544}]"},
    {"/omm.xml", "<?xml version=\"1.0\"?>\n<ndm><omm><body><segment><metadata><OBJECT_NAME>ISS (ZARYA)</OBJECT_NAME>"
                 "</metadata></segment></body></omm></ndm>\n"},
    {"/omm.kvn", "CCSDS_OMM_VERS = 2.0\nOBJECT_NAME = ISS (ZARYA)\nNORAD_CAT_ID = 25544\n"},
};

class DownloadFixture : public ::testing::Test {
protected:
    using Route = testsupport::HttpRoute;
    using Ending = testsupport::HttpRoute::Ending;

    DownloadFixture()
    {
        // The trailing slash lets paths be built as root + "Kepler/" + name.
        root = dir.path() + "/";
        server.route("/crlf.txt", {"200 OK", elementText("\r\n")});
        server.route("/lf.txt", {"200 OK", elementText("\n")});
        server.route("/cr.txt", {"200 OK", elementText("\r")});
        server.route("/leading.txt", {"200 OK", "Current elements\r\n\r\n" + elementText("\r\n")});
        // The second set lost its line 2.
        server.route("/damaged.txt", {"200 OK", "AO-7\r\n" + kLine1 + "\r\n" + kLine2 + "\r\nAO-27\r\n" + kLine1 + "\r\n"});
        server.route("/amsat.txt", {"200 OK", kAmsatText});
        server.route("/page.html", {"200 OK", kHtmlPage});
        // Element messages, stored as received.
        for (const auto &[path, body] : kElementMessages)
            server.route(path, {"200 OK", body});
        server.route("/other.json", {"200 OK", "[1, 2, {\"name\": \"not an element message\"}]"});
        // The body holds element text, but the 404 status must still make the download fail.
        server.route("/gone/nasa.txt", {"404 Not Found", elementText("\r\n")});
        server.route("/broken/nasa.txt", {"500 Internal Server Error", "oops"});
        server.route("/stall/nasa.txt", {"200 OK", elementText("\r\n"), {}, Ending::StallAfterHeaders});
        // The server announces 100 bytes more than it sends, so with the CR LF body the reason
        // reads "the body ended after 304 of 404 bytes".
        server.route("/cut/nasa.txt", {"200 OK", elementText("\r\n"), {}, Ending::CutShort});
        // The redirect target differs from the name the user wrote; the file is still stored as
        // nasa.txt.
        server.route("/old/nasa.txt", {"302 Found", {}, {{"Location", "/crlf.txt"}}});
        // The element text comes first and the body is filled up to kLargeBodyBytes.
        server.route("/large.txt", {"200 OK", elementText("\r\n"), {}, Ending::Whole, kLargeBodyBytes});
    }

    // Runs a download to its end and returns how it ended.
    DownloadResult run(ElementDownload &download, const QString &address)
    {
        // The spy is attached before start, so a finish that happens inside start is not missed.
        QSignalSpy finished(&download, &ElementDownload::finished);
        download.start(address);
        // finished may already have been emitted during start; the test waits only if it was not.
        if (finished.isEmpty()) {
            EXPECT_TRUE(finished.wait(60000)) << address.toStdString();
        }
        // If the wait ran out, a default-built result is returned and the caller's checks on it
        // fail.
        if (finished.isEmpty())
            return {};
        // The result is the first argument of the first finished signal.
        return finished.takeFirst().at(0).value<DownloadResult>();
    }

    DownloadResult run(const QString &address, int timeoutSeconds = ElementDownload::kDefaultTimeoutSeconds)
    {
        // A new download for each run, so no state carries over between cases.
        ElementDownload download(root);
        download.setTimeoutSeconds(timeoutSeconds);
        return run(download, address);
    }

    QByteArray stored(const QString &name) const
    {
        QFile file(root + "Kepler/" + name);
        // The marker makes a missing file show up plainly in a failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    // Hidden files are listed too, so a leftover dotfile would break the comparisons with exact
    // lists.
    QStringList keplerFiles() const { return QDir(root + "Kepler").entryList(QDir::Files | QDir::Hidden); }

    bool temporaryFilesLeft() const
    {
        // The temporary body files sit in the root, outside Kepler/, so keplerFiles does not see
        // them.
        return QFile::exists(root + kBodyFile) || QFile::exists(root + kBodyCopyFile);
    }

    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        // Creates any missing parent folders, such as Kepler/, first.
        QDir().mkpath(QFileInfo(root + name).path());
        QFile file(root + name);
        // An assertion in a void helper leaves only this helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Declared first so it is built before root uses its path, and removed with the fixture.
    QTemporaryDir dir;
    QString root;
    testsupport::LocalHttpServer server;
};

} // namespace velkora::catalogue::test
