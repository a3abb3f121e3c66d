#include "platform/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace velkora::platform {

namespace {

QString environmentFolder(const char *variable, const QString &fallbackBelowHome)
{
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + "/" + fallbackBelowHome);
}

// A folder only this user can enter: it must be ours, a real folder, mode 0700.
bool isPrivateFolder(const QString &path)
{
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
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

QString runtimeFolder()
{
    QString path = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        path = QString("/tmp/velkora-%1").arg(geteuid());
    path = QDir::cleanPath(path);
    if (!QFileInfo::exists(path))
        mkdir(QFile::encodeName(path).constData(), 0700);
    return isPrivateFolder(path) ? path : QString();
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
    QDir source(from);
    if (!source.exists() || !QDir().mkpath(to))
        return false;
    bool ok = true;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + "/" + source.relativeFilePath(path);
        if (it.fileInfo().isDir())
            ok = QDir().mkpath(target) && ok;
        else if (!QFileInfo::exists(target))
            ok = QFile::copy(path, target) && ok;
    }
    return ok;
}

} // namespace velkora::platform
