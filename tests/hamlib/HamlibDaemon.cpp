/*
 * Runs a Hamlib network daemon as a child process on a port found free beforehand, waits until it
 * accepts connections, and asks it commands in the extended "+" form, which end with an RPRT line.
 * FaultProxy listens on its own loopback port and, on a background thread, serves one client
 * connection at a time. It records each request line under a mutex and either forwards the line to
 * the daemon or lets the rule answer or hang up. The destructor's stop flag is noticed within one
 * 50 ms poll, both in run() and in readLine(). runEventsUntil spins the Qt event loop in short
 * slices until a condition holds or the time runs out.
 */
#include "HamlibDaemon.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <csignal>
#include <unistd.h>

namespace velkora::hamlibtest {

namespace {

// start() makes up to 100 probes, each waiting up to 50 ms to connect and then sleeping 50 ms, so
// it gives up after about 5 to 10 seconds.
constexpr int kStartAttempts = 100;
constexpr int kAttemptWaitMs = 50;
constexpr int kQueryWaitMs = 2000;

// One line from a socket, without its end; false when the peer left or stop was asked.
bool readLine(int fd, std::string &buffer, std::string &line, const std::atomic<bool> &stop)
{
    for (;;) {
        const auto end = buffer.find('\n');
        if (end != std::string::npos) {
            // The line keeps its trailing newline, so run() can forward it unchanged; bytes after
            // it stay in buffer for the next call.
            line = buffer.substr(0, end + 1);
            buffer.erase(0, end + 1);
            return true;
        }
        pollfd p{fd, POLLIN, 0};
        // Checked before every poll, so a stop is seen within 50 ms even when nothing arrives.
        if (stop)
            return false;
        if (::poll(&p, 1, 50) <= 0)
            continue;
        char chunk[512];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        // A read of 0 means the peer closed; below 0 is an error, and both end the connection.
        if (n <= 0)
            return false;
        buffer.append(chunk, std::size_t(n));
    }
}

// The (void)! discards write's result without an unused-result warning.
void writeAll(int fd, const std::string &text) { (void)!::write(fd, text.data(), text.size()); }

} // namespace

quint16 freePort()
{
    // The server closes at scope end, freeing the port, but nothing holds it until the daemon
    // binds it.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost, 0);
    return server.serverPort();
}

bool runEventsUntil(const std::function<bool()> &done, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return done();
}

HamlibDaemon::HamlibDaemon(QString program) : m_program(std::move(program)), m_port(freePort()) {}

HamlibDaemon::~HamlibDaemon() { stop(); }

bool HamlibDaemon::start(const QStringList &extra)
{
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(QProcess::nullDevice());
    // A test that dies takes its daemon along.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // The extra arguments come after the fixed model, bind address and port.
    m_process.start(m_program, QStringList{"-m", "1", "-T", "127.0.0.1", "-t", QString::number(m_port)} + extra);
    if (!m_process.waitForStarted()) {
        m_error = m_program + " could not be started (" + m_process.errorString() +
                  "); scripts/install-deps.sh installs it";
        return false;
    }
    // The daemon listens a moment after it started.
    for (int i = 0; i < kStartAttempts; ++i) {
        QTcpSocket probe;
        probe.connectToHost(QHostAddress::LocalHost, m_port);
        if (probe.waitForConnected(kAttemptWaitMs))
            return true;
        // Once the daemon has exited, more probes cannot succeed.
        if (m_process.state() != QProcess::Running)
            break;
        QThread::msleep(kAttemptWaitMs);
    }
    m_error = m_program + " does not listen on port " + QString::number(m_port);
    return false;
}

void HamlibDaemon::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished();
}

QStringList HamlibDaemon::query(const QString &command) const
{
    // The daemon now and then drops a fresh connection before answering; a
    // query that got no report is asked again on a new one.
    QByteArray reply;
    // Stops at the first reply holding RPRT or after three connections.
    for (int attempt = 0; attempt < 3 && !reply.contains("RPRT"); ++attempt) {
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, m_port);
        if (!socket.waitForConnected(kQueryWaitMs))
            continue;
        // The extended form ends with RPRT, so the whole reply is known to have come.
        socket.write(("+" + command + "\n").toLatin1());
        reply.clear();
        while (!reply.contains("RPRT") && socket.waitForReadyRead(kQueryWaitMs))
            reply += socket.readAll();
        // After RPRT arrives, reading goes on until the reply ends in a newline, so the report
        // code is complete.
        while (reply.contains("RPRT") && !reply.endsWith('\n') && socket.waitForReadyRead(kQueryWaitMs))
            reply += socket.readAll();
    }
    if (!reply.contains("RPRT"))
        return {"no reply"};
    QStringList values;
    const QStringList lines = QString::fromLatin1(reply).split('\n', Qt::SkipEmptyParts);
    // Starting at 1 skips the echoed command line: "get_freq:\nFrequency: 145950000\nRPRT 0\n"
    // gives {"145950000"}.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].startsWith("RPRT ")) {
            // A nonzero report such as "RPRT -9" is returned as the whole line, in place of a
            // value.
            if (lines[i] != "RPRT 0")
                values << lines[i];
            continue;
        }
        // A line without a colon has indexOf -1, so mid(0) keeps it whole.
        values << lines[i].mid(lines[i].indexOf(':') + 1).trimmed();
    }
    return values;
}

FaultProxy::FaultProxy(quint16 daemonPort, Rule rule) : m_rule(std::move(rule))
{
    // Binding loopback port 0 lets the kernel choose; getsockname reads the chosen port back.
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::listen(m_listener, 4);
    socklen_t size = sizeof address;
    ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &size);
    m_port = ntohs(address.sin_port);
    // The thread starts only after m_listener and m_port are set.
    m_thread = std::thread([this, daemonPort] { run(daemonPort); });
}

FaultProxy::~FaultProxy()
{
    m_stop = true;
    // Joined before the listener is closed, so run() never polls a closed descriptor.
    m_thread.join();
    ::close(m_listener);
}

QStringList FaultProxy::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

void FaultProxy::run(quint16 daemonPort)
{
    while (!m_stop) {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int client = ::accept(m_listener, nullptr, nullptr);
        const int daemon = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(daemonPort);
        ::connect(daemon, reinterpret_cast<sockaddr *>(&address), sizeof address);
        std::string fromClient, fromDaemon, line;
        while (readLine(client, fromClient, line, m_stop)) {
            {
                const std::lock_guard lock(m_mutex);
                m_requests << QString::fromStdString(line).trimmed();
            }
            // The rule gets the raw line with its newline, while m_requests holds it trimmed.
            const QString canned = m_rule ? m_rule(QString::fromStdString(line)) : QString();
            if (canned == kHangUp)
                break;
            if (!canned.isEmpty()) {
                writeAll(client, canned.toStdString());
                continue;
            }
            writeAll(daemon, line);
            std::string reply, replyLine;
            while (readLine(daemon, fromDaemon, replyLine, m_stop)) {
                reply += replyLine;
                // Daemon lines are gathered up to the one starting with RPRT, then sent to the
                // client in one write.
                if (replyLine.rfind("RPRT", 0) == 0)
                    break;
            }
            writeAll(client, reply);
        }
        ::close(daemon);
        ::close(client);
    }
}

} // namespace velkora::hamlibtest
