/*
 * Builds the path strings for the per-user socket folder and each service's socket in it, derives
 * a program's service name from its path, and checks that the process on a connected Unix-domain
 * socket runs as this user.
 */
#include "platform/dde/DdeSocketFolder.h"

#include "platform/UserFolders.h"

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

namespace velkora::platform::dde {

QString defaultDdeSocketFolder()
{
    return runtimeSubfolder("velkora-dde");
}

QString ddeSocketPath(const QString &folder, const QString &service)
{
    // Lower-casing makes "Foo" and "FOO" share one socket, and percent-encoding escapes "/" and
    // every other character outside letters, digits and "-._~", so the name stays a single file
    // inside the folder.
    const QByteArray name = QUrl::toPercentEncoding(service.toLower());
    return folder + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".sock");
}

QString ddeServiceNameOf(const QString &programPath)
{
    // baseName stops at the first ".", so "/usr/bin/foo.bar.exe" gives "foo".
    return QFileInfo(programPath).baseName();
}

bool ddePeerIsSameUser(qintptr socketDescriptor)
{
    struct ucred credentials {};
    socklen_t length = sizeof credentials;
    // A failed query counts as a different user, so a peer whose credentials cannot be read is
    // refused.
    if (::getsockopt(static_cast<int>(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return false;
    return credentials.uid == geteuid();
}

} // namespace velkora::platform::dde
