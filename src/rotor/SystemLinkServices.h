#pragma once
// The link services of the running program: the DDE layer, detached
// processes and a sleeping wait.

#include "platform/dde/DdeConversation.h"
#include "rotor/LinkServices.h"

namespace velkora::rotor {

class DdeRotorConversation : public RotorConversation {
public:
    explicit DdeRotorConversation(const QString &socketFolder = {}) : m_conversation(socketFolder) {}
    bool connect(const QString &service, const QString &topic) override;
    bool isConnected() const override { return m_conversation.isConnected(); }
    void execute(const QString &macro) override { m_conversation.execute(macro); }
    void poke(const QString &item, const QString &text) override { m_conversation.poke(item, text); }
    void disconnect() override { m_conversation.disconnect(); }

private:
    platform::dde::DdeConversation m_conversation;
};

class DetachedProgramStarter : public ProgramStarter {
public:
    bool start(const QString &program, const QString &workingFolder) override;
    // The process id of the last program started, 0 when none started.
    qint64 lastProcessId() const { return m_lastPid; }

private:
    qint64 m_lastPid = 0;
};

class ThreadSleeper : public Sleeper {
public:
    void sleepMs(int milliseconds) override;
};

} // namespace velkora::rotor
