#include "support/PtyPeer.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velkora::testsupport {

namespace {

void writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return; // the port side is gone; a test peer just stops sending
        done += n;
    }
}

// A program of an earlier test that is still ending (a rotor server after
// "Close", say) may hold the serial lock of a terminal whose number the kernel
// hands out again; a port opened on it would be refused.
bool lockedByALiveProcess(const char *slavePath)
{
    QByteArray device(slavePath);
    device.remove(0, 5).replace('/', '_'); // "/dev/pts/3" -> "pts_3"
    QFile lock("/run/lock/LCK.." + device);
    if (!lock.open(QIODevice::ReadOnly))
        return false;
    const pid_t holder = lock.readLine().trimmed().toInt();
    return holder > 0 && ::kill(holder, 0) == 0;
}

} // namespace

PtyPeer::PtyPeer()
{
    char name[256] = {};
    termios raw{};
    cfmakeraw(&raw);
    std::vector<std::pair<int, int>> passedOver; // held open until a free number is found
    bool opened = false;
    while (!opened && passedOver.size() < 32) {
        if (openpty(&m_master, &m_slave, name, &raw, nullptr) != 0)
            break;
        opened = !lockedByALiveProcess(name);
        if (!opened)
            passedOver.emplace_back(m_master, m_slave);
    }
    for (const auto &[master, slave] : passedOver) {
        ::close(master);
        ::close(slave);
    }
    if (!opened || pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("openpty failed");
    // Programs the test starts must not inherit the device's ends: a copy of
    // the master would keep the device alive after close().
    fcntl(m_master, F_SETFD, FD_CLOEXEC);
    fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_slavePath = QString::fromLocal8Bit(name);
    m_thread = std::thread([this] { run(); });
}

PtyPeer::~PtyPeer() { close(); }

void PtyPeer::setResponder(Responder responder)
{
    std::lock_guard lock(m_mutex);
    m_responder = std::move(responder);
}

void PtyPeer::setSilent(bool silent)
{
    std::lock_guard lock(m_mutex);
    m_silent = silent;
}

void PtyPeer::send(const QByteArray &bytes)
{
    if (m_master >= 0)
        writeAll(m_master, bytes);
}

void PtyPeer::close()
{
    if (m_thread.joinable()) {
        writeAll(m_wake[1], "x");
        m_thread.join();
    }
    for (int *fd : {&m_master, &m_slave, &m_wake[0], &m_wake[1]}) {
        if (*fd >= 0)
            ::close(*fd);
        *fd = -1;
    }
}

QByteArray PtyPeer::received() const
{
    std::lock_guard lock(m_mutex);
    return m_received;
}

QByteArray PtyPeer::receivedOnceQuiet() const
{
    QByteArray all = received();
    for (int quiet = 0; quiet < 5;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const QByteArray now = received();
        quiet = now.size() == all.size() ? quiet + 1 : 0;
        all = now;
    }
    return all;
}

bool PtyPeer::waitForReceived(qsizetype count, int timeoutMs) const
{
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_received.size() >= count; });
}

void PtyPeer::run()
{
    pollfd fds[2] = {{m_master, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    char buffer[4096];
    while (::poll(fds, 2, -1) >= 0 && !(fds[1].revents & POLLIN)) {
        if (!(fds[0].revents & POLLIN))
            continue;
        const ssize_t n = ::read(m_master, buffer, sizeof buffer);
        if (n <= 0)
            continue;
        QByteArray reply;
        {
            std::lock_guard lock(m_mutex);
            m_received.append(buffer, n);
            if (!m_silent && m_responder) {
                m_unanswered.append(buffer, n);
                reply = m_responder(m_unanswered);
            }
        }
        m_arrived.notify_all();
        writeAll(m_master, reply);
    }
}

} // namespace velkora::testsupport
