#pragma once
// What the DDE tests share: an application object and private XDG folders per
// test, event-loop waits with a deadline, and the test server as a process.

#include "support/TempXdg.h"

#include <QCoreApplication>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <ostream>

// Shows texts readably in failure messages.
inline void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace velkora::ddetest {

// Runs the event loop until the condition holds; false when the deadline passes.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 10000);

// The test server (tests/dde/server) running in its own process.
class ServerProcess {
public:
    explicit ServerProcess(const QString &service);
    ~ServerProcess();

    bool isReady() const { return m_lines.contains("ready"); }
    // Every line the server printed after "ready".
    QStringList events() const;
    bool waitForEvents(int count);
    void kill();

private:
    QProcess m_process;
    QStringList m_lines;
    QByteArray m_partial;
};

// Runs velkora-dde to its end while the event loop keeps serving.
struct CliResult {
    int exitCode = -1;
    QString out;
    QString err;
};
CliResult runCli(const QStringList &arguments);

class DdeTest : public ::testing::Test {
protected:
    QString socketFolder() const { return m_xdg.runtimeDir() + "/velkora-dde"; }

    int m_argc = 1;
    char m_name[9] = "test_dde";
    char *m_argv[1] = {m_name};
    QCoreApplication m_app{m_argc, m_argv};
    testsupport::TempXdg m_xdg;
};

} // namespace velkora::ddetest
