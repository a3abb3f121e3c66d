#pragma once
// The main window every serial rotor server shows: the target, why it does
// not steer (when it does not), "Quit", manual input, "Setup" and "Help". It
// follows the frame's state: minimised with "Quit" disabled while the tracker
// is connected. Its size fits the longest value, so nothing is clipped.

#include "platform/DialogService.h"
#include "rotorservers/ServerFrame.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

namespace velkora::rotorservers {

struct ServerWindowTexts {
    QString minimizeCaption;   // "Minimize" or "Symbol"; "Calibration" where onCalibration takes that place
    QString closeRefusal;      // shown when closing while connected; empty: refused silently
    QString readmeFile;        // opened from the delivered data folder by "Help"; empty: no "Help"
    QString manualCaption = "man.Input";
    bool hasSetup = true;
    bool showsFrequencies = false; // a CAT server's "Rx" and "Tx" fields
};

// A delivered file of the servers (readme, icons).
QString deliveredServerFile(const QString &fileName);

class ServerWindow : public QWidget {
    Q_OBJECT
public:
    ServerWindow(ServerFrame &frame, ServerWindowTexts texts, platform::DialogService &dialogs);

    void showTarget(const QString &azimuth, const QString &elevation, const QString &title);
    // Why the server does not steer; empty hides the line.
    void showNotSteering(const QString &reason);
    // The position the server measures (servers that read one).
    void showActual(const QString &azimuth, const QString &elevation);
    // The radio frequencies a CAT server was given last.
    void showFrequencies(const QString &rx, const QString &tx);

    std::function<void()> onManualInput;
    std::function<void()> onSetup;
    // Set, the minimise button's place opens the calibration instead.
    std::function<void()> onCalibration;

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    void followConnection(bool connected);
    void fitContents();

    ServerFrame &m_frame;
    ServerWindowTexts m_texts;
    platform::DialogService &m_dialogs;
    QLabel *m_azimuth;
    QLabel *m_elevation;
    QLabel *m_actualCaption;
    QLabel *m_actual;
    QLabel *m_notSteering;
    QLabel *m_rx;
    QLabel *m_tx;
    QPushButton *m_quit;
    QPushButton *m_focusSink;
};

} // namespace velkora::rotorservers
