#pragma once
// The download's fixed texts: its messages, the reasons on a failure's second
// line, the progress line and the help.

#include <QString>

namespace velkora::catalogue::messages {

QString downloadSuccessful();
QString noKeplerianData();
// "Download failed" with the reason on a second line.
QString downloadFailed(const QString &reason);

QString addressNamesNoFile();
QString unsupportedAddress(const QString &scheme);
QString invalidAddress();
QString cancelled();
QString noDataFor(int seconds);
QString httpStatus(int status, const QString &phrase);
QString bodyCutShort(qint64 received, qint64 announced);
QString certificateRefused(const QString &problems);
QString insecureRedirect();
QString tooManyRedirects();
QString cannotWrite(const QString &path, const QString &error);

// Bytes received, with a percentage when the length is known (total >= 0).
QString progress(qint64 received, qint64 total);

QString downloadHelp();

} // namespace velkora::catalogue::messages
