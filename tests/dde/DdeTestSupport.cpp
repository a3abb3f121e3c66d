/*
 * Shared helpers for the DDE tests. waitUntil polls a condition while running the event loop.
 * ServerProcess runs the test server as a child process and collects its output line by line.
 * runCli runs the command-line tool to its end. Every wait goes through waitUntil, so sockets and
 * processes keep being served while a test waits.
 */
#include "DdeTestSupport.h"

#include <QDeadlineTimer>
#include <QThread>

namespace velkora::ddetest {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is checked before the deadline, so a condition that already holds returns true
    // even after the time is up.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Runs events for at most 10 ms, then sleeps 1 ms so polling does not spin the CPU.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

ServerProcess::ServerProcess(const QString &service)
{
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, [this] {
        // Output can arrive in pieces, so only complete lines reach m_lines; for example, "rea"
        // then "dy\nopen" adds "ready" and keeps "open" until its newline comes.
        m_partial += m_process.readAllStandardOutput();
        qsizetype end;
        while ((end = m_partial.indexOf('\n')) >= 0) {
            m_lines << QString::fromUtf8(m_partial.left(end));
            m_partial.remove(0, end + 1);
        }
    });
    // The server's stderr goes straight to the test's stderr.
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(VELKORA_BINARY_DIR "/tests/dde_test_server", {service});
    // Returns once the server prints "ready" or exits, so a server that fails to start leaves
    // isReady false for the test to assert.
    waitUntil([this] { return isReady() || m_process.state() == QProcess::NotRunning; });
}

ServerProcess::~ServerProcess() { kill(); }

QStringList ServerProcess::events() const
{
    // Without a "ready" line, indexOf returns -1, so every line is returned.
    return m_lines.mid(m_lines.indexOf("ready") + 1);
}

bool ServerProcess::waitForEvents(int count)
{
    return waitUntil([&] { return events().size() >= count; });
}

void ServerProcess::kill()
{
    // A process that has already ended is left alone, which lets the destructor call kill after an
    // explicit kill.
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.kill();
    m_process.waitForFinished();
}

CliResult runCli(const QStringList &arguments)
{
    QProcess process;
    process.start(VELKORA_BINARY_DIR "/bin/velkora-dde", arguments);
    CliResult result;
    // On timeout the process is killed and the default result is returned, with exit code -1 and
    // no output.
    if (!waitUntil([&] { return process.state() == QProcess::NotRunning; })) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    // A crash reports exit code -1 rather than the meaningless exitCode value.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace velkora::ddetest
