/*
 * Fixed English texts for the download's messages, its failure reasons, the progress line and the
 * help, each built on demand as a QString.
 */
#include "catalogue/download/DownloadMessages.h"

namespace velkora::catalogue::messages {

QString downloadSuccessful()
{
    return "Download successful!";
}

QString noKeplerianData()
{
    return "No Keplerian data found!";
}

QString downloadFailed(const QString &reason)
{
    // The reason goes on its own line under the heading, as in "Download failed\ncancelled".
    return "Download failed\n" + reason;
}

QString addressNamesNoFile()
{
    return "the address names no file";
}

QString unsupportedAddress(const QString &scheme)
{
    return QString("%1 addresses are not supported, only http:// and https://").arg(scheme.toUpper());
}

QString invalidAddress()
{
    return "not a valid address";
}

QString cancelled()
{
    return "cancelled";
}

QString noDataFor(int seconds)
{
    return QString("no data for %1 s").arg(seconds);
}

QString httpStatus(int status, const QString &phrase)
{
    // With an empty reason phrase, trimming drops the trailing space, so the result is "HTTP 404"
    // rather than "HTTP 404 ".
    return QString("HTTP %1 %2").arg(status).arg(phrase).trimmed();
}

QString bodyCutShort(qint64 received, qint64 announced)
{
    return QString("the body ended after %1 of %2 bytes").arg(received).arg(announced);
}

QString certificateRefused(const QString &problems)
{
    return "certificate not accepted: " + problems;
}

QString insecureRedirect()
{
    return "redirect from HTTPS to HTTP refused";
}

QString tooManyRedirects()
{
    return "too many redirects";
}

QString cannotWrite(const QString &path, const QString &error)
{
    // The two-argument arg() fills both places in one pass, so a "%2" inside the path is not
    // replaced by the error.
    return QString("cannot write %1: %2").arg(path, error);
}

QString progress(qint64 received, qint64 total)
{
    // A total of zero or below means the length is unknown, and skipping the percentage also
    // avoids dividing by zero.
    if (total <= 0)
        return QString("%1 bytes received").arg(received);
    // The percentage is truncated: 1500 of 4000 bytes gives 37 (37.5 cut down).
    return QString("%1 of %2 bytes received (%3 %)").arg(received).arg(total).arg(received * 100 / total);
}

QString downloadHelp()
{
    return "Select an address in the list and click \"DownLoad\".\n\n"
           "To add addresses, edit the file \"Celestrak.SQF\" with the menu \"? | Auxiliary Files.\": "
           "one address a line; lines beginning with \";\" are comments.\n\n"
           "Only addresses of HTTP servers work (starting with \"Http\", as http:// or https://). "
           "Direct downloads from FTP servers (starting with \"FTP\") do not work.\n\n"
           "Downloaded files are saved in the sub folder \"Kepler\" of the settings folder. "
           "To use one, open the menu \"Satellites\", click its name in the left list and then \"OK\".\n\n"
           "Other sources of element files are explained in the documentation.";
}

} // namespace velkora::catalogue::messages
