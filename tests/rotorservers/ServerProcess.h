#pragma once
// A rotor server as the tracker meets it: the real program started from a
// folder of its own, linked over the real DDE layer, its port a
// pseudo-terminal. What it says goes to its standard error output (nobody can
// answer a message box offscreen).

#include "platform/dde/DdeConversation.h"

#include <QProcess>
#include <QString>

namespace velkora::rotorservers::test {

class ServerProcess {
public:
    // program: "trovask" or "pelmira", started as programsFolder/program.
    ServerProcess(const QString &program, const QString &programsFolder,
                  const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    ~ServerProcess();

    // Starts the program and waits until its DDE service answers; false when
    // it ended or never served.
    bool start();
    // Waits until the program has ended by itself.
    bool waitForEnd(int timeoutMs);
    bool running() const { return m_process.state() != QProcess::NotRunning; }
    int exitCode() const { return m_process.exitCode(); }
    // Waits until the standard error output holds the text; everything it
    // said so far.
    QString waitForMessage(const QString &text, int timeoutMs = 5000);

    QString service() const { return m_program; }

private:
    QString m_program;
    QString m_path;
    QProcess m_process;
    QString m_stderr;
};

// A tracker's side of the conversation.
class TrackerStandIn {
public:
    // Links to the service and says "ClientOn".
    bool link(const QString &service);
    void send(const QString &macro) { m_conversation.execute(macro); }

private:
    platform::dde::DdeConversation m_conversation;
};

} // namespace velkora::rotorservers::test
