#include "platform/dde/DdeSocketFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velkora::platform {

QString defaultDdeSocketFolder()
{
    const QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        return QStringLiteral("/tmp/velkora-dde-%1").arg(geteuid());
    return base + QStringLiteral("/velkora-dde");
}

namespace {

bool checkPrivate(const QByteArray &path, QString *reason)
{
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) {
        *reason = QStringLiteral("%1: %2").arg(QString::fromLocal8Bit(path), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    if (!S_ISDIR(info.st_mode))
        *reason = QStringLiteral("%1 is not a folder").arg(QString::fromLocal8Bit(path));
    else if (info.st_uid != geteuid())
        *reason = QStringLiteral("%1 belongs to another user").arg(QString::fromLocal8Bit(path));
    else if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        *reason = QStringLiteral("%1 is open to other users").arg(QString::fromLocal8Bit(path));
    else
        return true;
    return false;
}

} // namespace

bool ensurePrivateFolder(const QString &folder, QString *reason)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        *reason = QStringLiteral("cannot create %1: %2").arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    // Checked even when just made: in a shared folder such as /tmp another
    // user may have taken the name first.
    return checkPrivate(path, reason);
}

QString ddeSocketPath(const QString &folder, const QString &service)
{
    const QByteArray name = QUrl::toPercentEncoding(service.toLower());
    return folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".sock");
}

QString ddeServiceNameOf(const QString &programPath)
{
    return QFileInfo(programPath).baseName();
}

bool ddePeerIsSameUser(qintptr socketDescriptor)
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}

} // namespace velkora::platform
