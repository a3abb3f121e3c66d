/*
 * Takes a per-name flock on a file in a private runtime folder, held as long as the descriptor
 * stays open. A failed attempt leaves m_problem empty when another process holds the lock, and
 * fills it for any other failure.
 */
#include "platform/InstanceLock.h"

#include "platform/UserFolders.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace velkora::platform {

namespace {

// Empty, with the reason, when the lock folder is not safe to use.
QString lockPath(const QString &name, QString *reason)
{
    const QString folder = runtimeSubfolder("velkora-locks");
    // Names are lowercased, so "Foo" and "foo" share one lock file.
    return ensurePrivateFolder(folder, reason) ? folder + "/" + name.toLower() + ".lock" : QString();
}

} // namespace

InstanceLock::InstanceLock(const QString &name)
{
    const QString path = lockPath(name, &m_problem);
    if (path.isEmpty())
        return;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_problem = QString("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return;
    }
    // Non-blocking: EWOULDBLOCK means another process holds the lock, and it leaves m_problem
    // empty.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK)
            m_problem = QString("%1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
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
    // A probe that gets the lock releases it again when it is destroyed; only a lock not held with
    // no problem counts as taken elsewhere.
    return !probe.isHeld() && probe.problem().isEmpty();
}

} // namespace velkora::platform
