#pragma once
// Pelmira's hardware side: the EGIS controller gets azimuth and elevation as
// separate commands, at most one a second, alternating, and only when the
// angle changed; nothing is sent while its CTS line is low (switched off).

#include "platform/DialogService.h"
#include "rotorservers/ServerFrame.h"
#include "rotorservers/ServerPort.h"
#include "rotorservers/pelmira/PelmiraSettings.h"

#include <QByteArray>
#include <QTimer>

#include <functional>

namespace velkora::rotorservers::pelmira {

inline constexpr int kSendStepMs = 1000;
inline constexpr int kQueryWaitMs = 100;

enum class Direction { Idle, Left, Right, Up, Down };

class PelmiraServer : public ServerHardware {
public:
    using Wait = std::function<void(int milliseconds)>;

    PelmiraServer(ServerPort &port, platform::DialogService &dialogs, Wait wait);

    // Reads EgisParam.SQF from the folder. A missing or damaged file is
    // reported and leaves port 0: the setup's default port 1 might be a
    // device the user never chose.
    void readSettings(const QString &folder);
    // Opens the port and watches CTS; asks the controller where it stands.
    void open();
    // A target only replaces what the next send step sends; the step itself
    // keeps its one-second pace however often targets come.
    void target(const QString &command) override;
    // "Close" or a vanished tracker: the send steps stop.
    void stopMotion() override;
    void shutDown() override;
    // The manual-input window's raw command, written at once with CR.
    void manualCommand(const QString &text);
    // One tick of the send timer.
    void sendStep();

    // The command texts, address characters first and CR last.
    QByteArray setAzimuthCommand(const QString &azimuth) const;
    QByteArray setElevationCommand(const QString &elevation) const;

    bool waitingForController() const { return m_waiting; }
    bool sendTimerActive() const { return m_sendTimer.isActive(); }
    const QString &lastSentAzimuth() const { return m_sentAzimuth; }
    const QString &lastSentElevation() const { return m_sentElevation; }
    PelmiraSettings &settings() { return m_settings; }
    // Why nothing reaches the controller; empty while it does.
    const QString &notSteeringReason() const { return m_notSteering; }

    std::function<void(const QString &azimuth, const QString &elevation, const QString &title)> onTargetShown;
    std::function<void(Direction)> onDirection;
    // The "switch it on" message opens (true) and closes by itself (false).
    std::function<void(bool waiting)> onWaitingChanged;
    // The port is open and the controller on: the program minimises itself.
    std::function<void()> onReady;

private:
    QByteArray command(const char *name, const QString &value) const;
    QString query(const char *name);
    void ctsChanged(bool cts);
    void write(const QByteArray &bytes);
    void show(Direction direction);

    PelmiraSettings m_settings;
    ServerPort &m_port;
    platform::DialogService &m_dialogs;
    Wait m_wait;
    QTimer m_sendTimer;
    QString m_azimuth, m_elevation;         // current target texts
    QString m_sentAzimuth, m_sentElevation; // last sent texts
    double m_sentAzimuthValue = 0, m_sentElevationValue = 0;
    bool m_azimuthDue = true;
    bool m_waiting = false;
    bool m_cts = false;
    QString m_notSteering;
};

// The angle as the controller takes it: "ddd.dd" when the text is shorter than 6 characters.
QString controllerAngle(const QString &text);
QString portFailureMessage(int portNumber);
QString controllerOffMessage();

} // namespace velkora::rotorservers::pelmira
