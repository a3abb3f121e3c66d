#pragma once
// The calibration window of the servers that read a position: the readings
// shown every 200 ms once started, and the positions taken in turn, each
// button enabling the next; the last one stores them all and closes.

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;

namespace velkora::rotorservers {

inline constexpr int kCalibrationRefreshMs = 200;

struct PositionReading {
    int azimuth = 0;
    int elevation = 0;
};

struct CalibrationForm {
    QString caption;          // "Zorbalt Rotor Calibration"
    QString azimuthLabel;     // "Azim.(12bit)"
    QString elevationLabel;   // "Elev. (12bit)"
    QStringList positions;    // the position buttons in order, the last one stores
    QString helpCaption;
    QString helpText;
    std::function<void()> suspend;             // on showing: steering waits
    std::function<void()> start;               // "Start": outputs off
    std::function<PositionReading()> read;     // both readings now
    std::function<void(const std::vector<PositionReading> &)> store; // one reading per position
};

class CalibrationDialog : public QDialog {
    Q_OBJECT
public:
    explicit CalibrationDialog(CalibrationForm form, QWidget *parent = nullptr);
    // horizontalGap pixels beside the main window, away from the nearer
    // screen edge; aboveGap above it or belowGap below it.
    void placeBeside(QWidget &mainWindow, int horizontalGap, int aboveGap, int belowGap);

private:
    void refresh();

    CalibrationForm m_form;
    QTimer m_refresh;
    QLabel *m_azimuth;
    QLabel *m_elevation;
    std::vector<QPushButton *> m_positionButtons;
    std::vector<PositionReading> m_taken;
};

} // namespace velkora::rotorservers
