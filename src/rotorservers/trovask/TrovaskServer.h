#pragma once
// Trovask's hardware side: maps each target onto the Qubra interface and
// writes the command to the serial port, pausing 0.5 s after every write, and
// repeats the last command every 2 s while a port is open. Targets that come
// during the pause replace each other: only the newest is ever pending.

#include "platform/DialogService.h"
#include "rotorservers/ServerFrame.h"
#include "rotorservers/ServerPort.h"
#include "rotorservers/trovask/TrovaskSettings.h"

#include <QTimer>

#include <functional>

namespace velkora::rotorservers::trovask {

inline constexpr int kRepeatMs = 2000;
inline constexpr int kWirePauseMs = 500;

class TrovaskServer : public ServerHardware {
public:
    TrovaskServer(ServerPort &port, platform::DialogService &dialogs);

    // Reads ECommParam.SQF from the folder. A missing or damaged file is
    // reported and leaves port 0, so no device the user did not choose is opened.
    void readSettings(const QString &folder);
    // Opens the port (a failure is reported and the port number becomes 0)
    // and starts the repetition.
    void open();
    void target(const QString &command) override;
    // "Close" or a vanished tracker: nothing more goes to the wire.
    void stopMotion() override;
    void shutDown() override;
    // The manual-input window's raw command: repeated from now on.
    void manualCommand(const QString &text);
    // One tick of the repetition.
    void repeat();

    const TrovaskSettings &settings() const { return m_settings; }
    TrovaskSettings &settings() { return m_settings; }
    const QString &lastCommand() const { return m_lastCommand; }
    // Why targets do not reach the interface; empty while they do.
    const QString &notSteeringReason() const { return m_notSteering; }

    // The window shows the received texts and the program title.
    std::function<void(const QString &azimuth, const QString &elevation, const QString &title)> onTargetShown;

private:
    // Writes the pending command unless the wire pause still runs.
    void sendPending();
    void ensureRepeating();

    TrovaskSettings m_settings;
    ServerPort &m_port;
    platform::DialogService &m_dialogs;
    QTimer m_repeat;
    QTimer m_pause;
    QString m_lastCommand = " ";
    bool m_pending = false;
    QString m_notSteering;
};

QString portFailureMessage(int portNumber);

} // namespace velkora::rotorservers::trovask
