#pragma once
// The fixed texts of start-up and its checks. Line breaks are "\n".

#include <QString>
#include <QStringList>

namespace velkora::tracker::messages {

QString morvaneRunning();
QString secondInstanceQuestion();
// program: "Velkora" or "Morvane".
QString ombreloRunning(const QString &program);
// Morvane's own checks.
QString velkoraRunningForMorvane();
QString morvaneAlreadyRunning();
QString instanceLockUnsafe(const QString &reason);
// filePath: the file in the data folder (or a configuration's sub folder); reason: the line and what is wrong.
QString satStartUnreadable(const QString &filePath, const QString &reason);
// reason: what is wrong with the file, shown between the fixed lines when given.
QString fileUnreadable(const QString &fileName, const QString &reason = {});
QString radioPortUnavailable(int port, int radio);
QString sourceFileMissing(const QString &group);
QString defaultsNotInstalled(const QString &folder, const QString &reason);
QString defaultsRestored(const QString &folder, const QStringList &files);
QString defaultsNotRestored(const QString &folder, const QString &reason);

} // namespace velkora::tracker::messages
