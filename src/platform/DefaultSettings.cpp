#include "platform/DefaultSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velkora::platform {

namespace {

QString systemReason() { return QString::fromLocal8Bit(std::strerror(errno)); }

// Copies the files of `from` that are missing in `to`; stops at the first failure.
DefaultsResult copyMissing(const QString &from, const QString &to)
{
    DefaultsResult result;
    const QDir source(from);
    if (!source.exists()) {
        result.ok = false;
        result.reason = QString("the default settings %1 are missing").arg(from);
        return result;
    }
    if (!QDir().mkpath(to)) {
        result.ok = false;
        result.reason = QString("cannot create the folder %1").arg(to);
        return result;
    }
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = source.relativeFilePath(path);
        const QString target = to + "/" + relative;
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target)) {
                result.ok = false;
                result.reason = QString("cannot create the folder %1").arg(target);
                return result;
            }
            continue;
        }
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
            continue;
        QFile file(path);
        if (!file.copy(target)) {
            result.ok = false;
            result.reason = QString("cannot write %1: %2").arg(target, file.errorString());
            return result;
        }
        result.restored << relative;
    }
    return result;
}

} // namespace

DefaultsResult installDefaultSettings(const QString &defaults, const QString &target)
{
    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent))
        return {false, QString("cannot create the folder %1").arg(parent), {}};
    QTemporaryDir temporary(target + ".install-XXXXXX");
    if (!temporary.isValid())
        return {false, QString("cannot write in %1: %2").arg(parent, temporary.errorString()), {}};
    DefaultsResult copied = copyMissing(defaults, temporary.path());
    if (!copied.ok)
        return copied;
    if (std::rename(QFile::encodeName(temporary.path()).constData(), QFile::encodeName(target).constData()) == 0) {
        temporary.setAutoRemove(false);
        return {};
    }
    if (errno != EEXIST && errno != ENOTEMPTY)
        return {false, QString("cannot rename %1 to %2: %3").arg(temporary.path(), target, systemReason()), {}};
    return restoreMissingDefaults(defaults, target);
}

DefaultsResult restoreMissingDefaults(const QString &defaults, const QString &target)
{
    return copyMissing(defaults, target);
}

} // namespace velkora::platform
