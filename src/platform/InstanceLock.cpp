#include "platform/InstanceLock.h"

#include "platform/UserFolders.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velkora::platform {

namespace {

QString lockPath(const QString &name)
{
    const QString folder = runtimeSubfolder("velkora-locks");
    QString reason;
    return ensurePrivateFolder(folder, &reason) ? folder + "/" + name.toLower() + ".lock" : QString();
}

} // namespace

InstanceLock::InstanceLock(const QString &name)
{
    const QString path = lockPath(name);
    if (path.isEmpty())
        return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

InstanceLock::~InstanceLock()
{
    release();
}

void InstanceLock::release()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

bool InstanceLock::isTakenElsewhere(const QString &name)
{
    InstanceLock probe(name);
    return !probe.isHeld() && !lockPath(name).isEmpty();
}

} // namespace velkora::platform
