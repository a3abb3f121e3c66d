#pragma once
// A program of the suite as a process seen by a test: run to its end on the
// offscreen platform, or looked for among the running processes.

#include <QString>
#include <QStringList>

namespace velkora::testsupport {

struct ProgramRun {
    int exitCode = -1; // -1 when the program crashed or had to be killed
    QString errors;    // its standard error
};

// Runs the program offscreen until it ends (killed after a minute).
ProgramRun runToEnd(const QString &program, const QStringList &arguments);

// The answer of the velkora-dde client at clientPath to a request of a data
// server in another process; empty when the service, topic or item is not offered.
QString ddeRequest(const QString &clientPath, const QString &service, const QString &topic, const QString &item);

// True while a process started from that path is alive. Other tests may run
// the same program at the same time, so a test starts its own through a link
// of its own and asks for that path.
bool runningFrom(const QString &programPath);

} // namespace velkora::testsupport
