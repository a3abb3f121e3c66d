#pragma once
// Zorbalt's hardware side: a LabJack U3 reads the rotor box's position
// voltages (AIN4 azimuth, AIN5 elevation) and switches its motors (FIO0
// right, FIO1 left, FIO2 up, FIO3 down). Each target becomes target readings;
// the motors run towards them and the 70 ms motion tick switches each off
// once its reading has reached the target. A rotor whose motor runs without
// its reading moving is stopped after 1200 ticks, whatever targets arrive.

#include "platform/DialogService.h"
#include "platform/labjack/LabJack.h"
#include "rotorservers/MotionIcon.h"
#include "rotorservers/MotorMotion.h"
#include "rotorservers/MotorServer.h"
#include "rotorservers/zorbalt/ZorbaltMapping.h"
#include "rotorservers/zorbalt/ZorbaltSettings.h"

#include <QTimer>

#include <functional>

namespace velkora::rotorservers::zorbalt {

inline constexpr int kMotionTickMs = 70;
inline constexpr int kStallTicks = 1200;
// A reading that moves by more than this is progress, not noise.
inline constexpr int kReadingNoise = 3;

// The outputs, in channel order.
enum Output { kFioRight = 0, kFioLeft = 1, kFioUp = 2, kFioDown = 3 };

QString stallMessage();

class ZorbaltServer : public MotorServer {
public:
    ZorbaltServer(platform::labjack::LabJack &labjack, platform::DialogService &dialogs);

    // Reads the calibration and the rotor options; each missing or damaged
    // file is reported and leaves its defaults (uncalibrated, no flip, no 450,
    // turning point N).
    void readSettings(const QString &folder, const QString &baseFolder);
    // Opens the U3, sets the inputs analog and the outputs digital and off,
    // reads both positions. A missing device is reported once; the server
    // then shows targets and switches nothing.
    void open();

    void repeatTarget() override;
    void stopMotion() override;
    void shutDown() override;
    // One motion tick.
    void tick();

    // Calibration: steering waits while the window is shown.
    void suspendSteering();
    // "Start": outputs off, idle.
    void startCalibration();
    // Both positions read now.
    Readings readNow();
    // "Endpos.": the three positions per axis become the calibration and are written.
    void storeCalibration(const Readings &zero, const Readings &middle, const Readings &end);

    const RotorOptions &options() const { return m_options; }
    const Calibration &calibration() const { return m_calibration; }
    int motion() const { return m_state; }
    bool steeringDisabled() const { return m_disabled; }
    bool deviceOpen() const { return m_open; }
    Readings current() const { return m_current; }
    Readings targetReadings() const { return m_target; }
    bool timerActive() const { return m_timer.isActive(); }

    std::function<void(const QString &azimuth, const QString &elevation, const QString &title)> onTargetShown;
    std::function<void(const QString &azimuth, const QString &elevation)> onActualShown;
    std::function<void(int state)> onDirection;

private:
    void applyTarget(const QString &azimuth, const QString &elevation) override;
    void readAxis(int channel, int &reading);
    void switchOutput(int channel, bool on);
    void allOutputsOff();
    void setState(int state);
    void stop();
    void showActual();
    bool countStall();

    platform::labjack::LabJack &m_labjack;
    platform::DialogService &m_dialogs;
    QString m_calibrationFolder;
    Calibration m_calibration;
    RotorOptions m_options;
    QTimer m_timer;
    bool m_open = false;
    bool m_disabled = false;
    bool m_uncalibratedTold = false;
    bool m_outputFailureTold = false;
    Readings m_current;
    Readings m_target;
    Readings m_previousTarget{-1, -1};
    int m_state = 0;
    StallWatch m_stall{kReadingNoise, kStallTicks};
};

} // namespace velkora::rotorservers::zorbalt
