#pragma once
// What the rotor link needs of the platform, behind interfaces so tests can
// watch it: one client conversation, starting a program, and blocking waits.

#include <QString>

namespace velkora::rotor {

class RotorConversation {
public:
    virtual ~RotorConversation() = default;
    // Opens the conversation; false when the service is absent or refuses.
    virtual bool connect(const QString &service, const QString &topic) = 0;
    virtual bool isConnected() const = 0;
    // Both hand their text over without waiting; failures are silent.
    virtual void execute(const QString &macro) = 0;
    virtual void poke(const QString &item, const QString &text) = 0;
    virtual void disconnect() = 0;
};

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program without parameters in the working folder; false when it cannot start.
    virtual bool start(const QString &program, const QString &workingFolder) = 0;
};

class Sleeper {
public:
    virtual ~Sleeper() = default;
    // Blocks for the time (sleeping, not spinning).
    virtual void sleepMs(int milliseconds) = 0;
};

} // namespace velkora::rotor
