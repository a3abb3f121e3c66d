/*
 * Runs a suite program as a test sees it: runToEnd waits up to a minute for an offscreen run and
 * returns exit code and standard error, ddeRequest runs the DDE client once and returns its
 * trimmed output, and runningFrom scans /proc for a live, non-zombie process started from a path.
 */
#include "support/ProgramProcess.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

namespace velkora::testsupport {

ProgramRun runToEnd(const QString &program, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    // Killing after the timeout makes the exit status a crash, which the return turns into -1.
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardError())};
}

QString ddeRequest(const QString &clientPath, const QString &service, const QString &topic, const QString &item)
{
    QProcess client;
    client.start(clientPath, {"request", service, topic, item});
    client.waitForFinished(20000);
    return QString::fromLatin1(client.readAllStandardOutput()).trimmed();
}

bool runningFrom(const QString &programPath)
{
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
        QFile commandLine("/proc/" + entry + "/cmdline");
        QFile stat("/proc/" + entry + "/stat");
        // A prefix comparison: the command line holds the program path first, with its arguments
        // after NUL separators.
        if (!commandLine.open(QIODevice::ReadOnly) || !commandLine.readAll().startsWith(programPath.toLocal8Bit()))
            continue;
        // An ended process that its new parent has not reaped yet is a zombie ("Z").
        const QByteArray state = stat.open(QIODevice::ReadOnly) ? stat.readAll() : QByteArray();
        // The process name in stat is in parentheses and may itself hold ')' or spaces, so the
        // state letter is read two characters after the last ')'. An unreadable stat leaves end at
        // -1, and the process does not count as alive.
        const qsizetype end = state.lastIndexOf(')');
        if (end >= 0 && state.mid(end + 2, 1) != "Z")
            return true;
    }
    return false;
}

} // namespace velkora::testsupport
