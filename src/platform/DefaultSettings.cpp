#include "platform/DefaultSettings.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

// An install holds an exclusive lock on its temporary folder until the
// rename, so a start beside it can tell a live install from a leftover: the
// lock goes with the process that held it.
class FolderLock {
public:
    FolderLock(const QString &folder, bool wait)
        : m_fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))
    {
        if (m_fd >= 0 && ::flock(m_fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB) != 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~FolderLock()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    // The locked folder is a real folder of this user.
    bool heldOnOwnFolder() const
    {
        struct stat info;
        return m_fd >= 0 && ::fstat(m_fd, &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid();
    }

private:
    int m_fd;
};

const char *const kInstallSuffix = ".install-XXXXXX";

} // namespace

QStringList removeInterruptedInstalls(const QString &target)
{
    const QFileInfo targetInfo(target);
    const QDir parent(targetInfo.absolutePath());
    // QTemporaryDir fills the six places with letters and digits.
    const QRegularExpression leftover("^" + QRegularExpression::escape(targetInfo.fileName()) +
                                      "\\.install-[A-Za-z0-9]{6}$");
    QStringList removed;
    for (const QString &name : parent.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        if (!leftover.match(name).hasMatch())
            continue;
        const QString path = parent.filePath(name);
        // Not held: a running install, a link, or nothing to open.
        const FolderLock lock(path, false);
        if (lock.heldOnOwnFolder() && QDir(path).removeRecursively())
            removed << path;
    }
    return removed;
}

DefaultsResult installDefaultSettings(const QString &defaults, const QString &target)
{
    const QString parent = QFileInfo(target).absolutePath();
    if (!QDir().mkpath(parent))
        return {false, QString("cannot create the folder %1").arg(parent), {}};
    removeInterruptedInstalls(target);
    QTemporaryDir temporary(target + kInstallSuffix);
    if (!temporary.isValid())
        return {false, QString("cannot write in %1: %2").arg(parent, temporary.errorString()), {}};
    // Held while this install lasts; on a file system without locks only the
    // clean-up of leftovers is lost.
    const FolderLock lock(temporary.path(), true);
    const DefaultsResult copied = copyMissing(defaults, temporary.path());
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
    removeInterruptedInstalls(target);
    return copyMissing(defaults, target);
}

} // namespace velkora::platform
