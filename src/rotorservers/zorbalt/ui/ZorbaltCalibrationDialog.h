#pragma once
// "Zorbalt Rotor Calibration": the 12-bit readings shown every 200 ms once
// started, and the three positions per axis taken in turn: "0-Pos.",
// "Middlepos.", "Endpos." (which writes LabjackBin.SQF and closes).

#include "rotorservers/zorbalt/ZorbaltServer.h"

#include <QDialog>
#include <QTimer>

#include <functional>

class QLabel;
class QPushButton;

namespace velkora::rotorservers::zorbalt {

inline constexpr int kCalibrationRefreshMs = 200;

QString calibrationHelpText();

class ZorbaltCalibrationDialog : public QDialog {
    Q_OBJECT
public:
    ZorbaltCalibrationDialog(ZorbaltServer &server, QWidget *parent = nullptr);
    // Placed 110 pixels beside the main window away from the nearer screen
    // edge, and 140 pixels above or 80 below it.
    void placeBeside(QWidget &mainWindow);

    // "Start" also clears the main window's target display.
    std::function<void()> onStarted;

private:
    void refresh();

    ZorbaltServer &m_server;
    QTimer m_refresh;
    QLabel *m_azimuth;
    QLabel *m_elevation;
    QPushButton *m_zero;
    QPushButton *m_middle;
    QPushButton *m_end;
    Readings m_zeroReadings;
    Readings m_middleReadings;
};

} // namespace velkora::rotorservers::zorbalt
