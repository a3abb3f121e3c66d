#pragma once
// A program of the suite running as a process for a test: its standard error
// collected, signals sent to it, its system-call counts read from /proc.

#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>

namespace velkora::systemtest {

// Runs the event loop until the condition holds or the deadline passes.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 20000);

class RunningProgram {
public:
    // Starts the program with the test's environment (XDG folders, offscreen platform).
    explicit RunningProgram(const QString &path, const QStringList &arguments = {});
    ~RunningProgram();

    qint64 pid() const { return m_process.processId(); }
    void signal(int number);
    // False when the program had not ended by itself within the time.
    bool waitForEnd(int timeoutMs = 30000);
    bool endedNormally() const;
    int exitCode() const { return m_process.exitCode(); }
    // Everything written to standard error so far.
    QString errors();
    // Read and write system calls made so far (from /proc/<pid>/io).
    qint64 systemCalls() const;

private:
    QProcess m_process;
    QString m_errors;
};

// Runs velkora-dde with the arguments; true when it succeeded.
bool ddeClient(const QStringList &arguments);

} // namespace velkora::systemtest
