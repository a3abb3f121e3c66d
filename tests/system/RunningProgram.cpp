/*
 * Helpers that system tests use to drive the suite's programs as child processes. waitUntil polls
 * a condition and pumps the caller's event loop between checks. RunningProgram wraps one QProcess:
 * it gathers that process's standard error and kills the process if it is still running when the
 * wrapper is destroyed. Standard output goes to the null device. ddeClient runs the velkora-dde
 * client once and reports whether it succeeded.
 */
#include "RunningProgram.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <csignal>

namespace velkora::systemtest {

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // The condition is checked before the deadline, so one that is already true returns true even
    // with a zero time-out.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // processEvents lets queued work in the test process run between polls, which come every
        // 20 ms.
        QCoreApplication::processEvents();
        QThread::msleep(20);
    }
    return true;
}

RunningProgram::RunningProgram(const QString &path, const QStringList &arguments)
{
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.start(path, arguments);
    m_process.waitForStarted();
}

RunningProgram::~RunningProgram()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

// Using kill directly lets any signal number reach the process.
void RunningProgram::signal(int number) { ::kill(static_cast<pid_t>(pid()), number); }

bool RunningProgram::waitForEnd(int timeoutMs)
{
    return m_process.state() == QProcess::NotRunning || m_process.waitForFinished(timeoutMs);
}

bool RunningProgram::endedNormally() const
{
    return m_process.state() == QProcess::NotRunning && m_process.exitStatus() == QProcess::NormalExit;
}

QString RunningProgram::errors()
{
    // readAllStandardError empties Qt's buffer, so the text is kept in m_errors, and each call
    // returns everything written so far.
    m_errors += QString::fromLocal8Bit(m_process.readAllStandardError());
    return m_errors;
}

qint64 RunningProgram::systemCalls() const
{
    QFile io(QStringLiteral("/proc/%1/io").arg(pid()));
    // The result is -1 when the file cannot be read, as after the process is gone.
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    qint64 calls = 0;
    for (const QByteArray &line : io.readAll().split('\n')) {
        if (line.startsWith("syscr:") || line.startsWith("syscw:"))
            calls += line.mid(6).trimmed().toLongLong();
    }
    return calls;
}

bool ddeClient(const QStringList &arguments)
{
    QProcess client;
    client.start(VELKORA_BIN_DIR "/velkora-dde", arguments);
    // This is false on a time-out after 10 s, on a crash, or on a non-zero exit code.
    return client.waitForFinished(10000) && client.exitStatus() == QProcess::NormalExit && client.exitCode() == 0;
}

} // namespace velkora::systemtest
