/*
 * Works out the per-user folders from the XDG variables, falling back to folders below home. A
 * private folder is made safe to use by creating it with mode 0700 and then checking its type,
 * owner and permissions.
 */
#include "platform/UserFolders.h"

#include "platform/DefaultSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace velkora::platform {

namespace {

// A variable that is unset, empty or relative is ignored: XDG_CONFIG_HOME set to "conf" gives
// $HOME/.config.
QString environmentFolder(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + "/" + fallbackBelowHome);
}

} // namespace

QString roamingAppDataFolder()
{
    return environmentFolder("XDG_CONFIG_HOME", ".config");
}

QString localAppDataFolder()
{
    return environmentFolder("XDG_DATA_HOME", ".local/share");
}

QString runtimeSubfolder(const QString &name)
{
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without a usable runtime folder, user id 1000 and the name "dde" give "/tmp/dde-1000".
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return QString("/tmp/%1-%2").arg(name).arg(geteuid());
    return QDir::cleanPath(base) + "/" + name;
}

bool ensurePrivateFolder(const QString &folder, QString *reason)
{
    const QByteArray path = QFile::encodeName(folder);
    // EEXIST is accepted here because the checks below decide whether an existing entry may be
    // used.
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        *reason = QString("cannot create %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Checked even when just made: in a shared folder such as /tmp another
    // user may have taken the name first.
    struct stat info {};
    // lstat does not follow a symlink, so a link to a folder fails the S_ISDIR test.
    if (::lstat(path.constData(), &info) != 0)
        *reason = QString("%1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
    else if (!S_ISDIR(info.st_mode))
        *reason = QString("%1 is not a folder").arg(folder);
    else if (info.st_uid != geteuid())
        *reason = QString("%1 belongs to another user").arg(folder);
    else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        *reason = QString("%1 is open to other users").arg(folder);
    else
        return true;
    return false;
}

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString deliveredDataFolder()
{
    return QDir::cleanPath(programFolder() + "/../share/velkora");
}

bool copyTree(const QString &from, const QString &to)
{
    // Only the ok flag of restoreMissingDefaults is passed on.
    return restoreMissingDefaults(from, to).ok;
}

} // namespace velkora::platform
