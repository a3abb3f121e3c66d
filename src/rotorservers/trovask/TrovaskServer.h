#pragma once
// Trovask's hardware side: maps each target onto the Qubra interface, writes
// the command to the serial port (then waits 0.5 s) and repeats the last
// command every 2 s while a port is open.

#include "platform/DialogService.h"
#include "rotorservers/ServerFrame.h"
#include "rotorservers/ServerPort.h"
#include "rotorservers/trovask/TrovaskSettings.h"

#include <QTimer>

#include <functional>

namespace velkora::rotorservers::trovask {

inline constexpr int kRepeatMs = 2000;
inline constexpr int kWriteWaitMs = 500;

class TrovaskServer : public ServerHardware {
public:
    using Wait = std::function<void(int milliseconds)>;

    TrovaskServer(TrovaskSettings settings, ServerPort &port, platform::DialogService &dialogs, Wait wait);

    // Opens the port (a failure is reported and the port number becomes 0)
    // and starts the repetition.
    void open();
    void target(const QString &command) override;
    void shutDown() override;
    // The manual-input window's raw command: repeated from now on.
    void manualCommand(const QString &text);
    // One tick of the repetition.
    void repeat();

    const TrovaskSettings &settings() const { return m_settings; }
    TrovaskSettings &settings() { return m_settings; }
    const QString &lastCommand() const { return m_lastCommand; }

    // The window shows the received texts and the program title.
    std::function<void(const QString &azimuth, const QString &elevation, const QString &title)> onTargetShown;

private:
    void send();

    TrovaskSettings m_settings;
    ServerPort &m_port;
    platform::DialogService &m_dialogs;
    Wait m_wait;
    QTimer m_repeat;
    QString m_lastCommand = " ";
};

QString portFailureMessage(int portNumber);

} // namespace velkora::rotorservers::trovask
