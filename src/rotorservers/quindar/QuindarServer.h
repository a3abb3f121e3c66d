#pragma once
// Quindar's hardware side: the KCT card's rotor (8-bit readings, two-point
// calibration, dead bands, the motion bits as one control byte, a 200 ms
// motion tick) and its CAT topic, whose macros go out on the card's serial
// ports.

#include "platform/DialogService.h"
#include "platform/Waiter.h"
#include "platform/portio/PortIo.h"
#include "rotorservers/MotionIcon.h"
#include "rotorservers/MotorMotion.h"
#include "rotorservers/MotorServer.h"
#include "rotorservers/quindar/KctCard.h"
#include "rotorservers/quindar/KctCat.h"
#include "rotorservers/quindar/KctSettings.h"

#include <QTimer>

#include <functional>
#include <memory>

namespace velkora::rotorservers::quindar {

inline constexpr int kMotionTickMs = 200;
inline constexpr int kStallTicks = 600;
inline constexpr int kMaxReading = 255;

using KctReadings = AxisReadings;

// The scale factors, readings per degree; zero or negative means uncalibrated.
double azimuthFactor(const KctCalibration &c, const TrackerOptions &o);
double elevationFactor(const KctCalibration &c, const TrackerOptions &o);
// Target readings, clamped to the card's 0..255.
KctReadings kctTargetReadings(double azimuth, double elevation, const KctCalibration &c, const TrackerOptions &o);

class QuindarServer : public MotorServer {
public:
    QuindarServer(platform::portio::PortIo &io, platform::Waiter &waiter, platform::DialogService &dialogs);

    // Reads every file; a missing or damaged one is reported and leaves its
    // defaults, except that a damaged KCTIni2.SQF leaves the card untouched.
    void readSettings(const QString &folder, const QString &baseFolder);
    // Gains access to the card, sets up both serial ports, Yaesu start
    // commands, reads both positions. No access: reported once; the server
    // then shows targets and writes nothing.
    void open();

    void stopMotion() override;
    void shutDown() override;
    void tick();

    // Calibration: steering waits while the window is shown; "Start" stops
    // the motors; "Endpos." writes KCTBin.SQF.
    void suspendSteering() { m_timer.stop(); }
    void startCalibration() { stopMotion(); }
    KctReadings readNow();
    void storeCalibration(const KctReadings &zero, const KctReadings &end);

    // The CAT topic.
    void catCommand(const QString &command);
    void catBeforeClose();

    const TrackerOptions &options() const { return m_options; }
    const KctSettings &settings() const { return m_settings; }
    const IcomAddresses &icomAddresses() const { return m_icom; }
    const QString &folder() const { return m_folder; }
    int motion() const { return m_card ? m_card->motion() : 0; }
    KctReadings current() const { return m_current; }
    bool timerActive() const { return m_timer.isActive(); }

    std::function<void(const QString &azimuth, const QString &elevation, const QString &title)> onTargetShown;
    std::function<void(const QString &rx, const QString &tx)> onFrequenciesShown;
    std::function<void(int state)> onDirection;

private:
    void applyTarget(const QString &azimuth, const QString &elevation) override;
    void run(const std::vector<CatStep> &steps);
    void setState(int state);

    platform::portio::PortIo &m_io;
    platform::Waiter &m_waiter;
    platform::DialogService &m_dialogs;
    QString m_folder;
    KctSettings m_settings;
    IcomAddresses m_icom;
    KctCalibration m_calibration;
    TrackerOptions m_options;
    std::unique_ptr<KctCard> m_card;
    std::unique_ptr<KctCat> m_cat;
    QTimer m_timer;
    bool m_uncalibratedTold = false;
    bool m_cardAddressKnown = true;
    KctReadings m_current;
    KctReadings m_target;
    StallWatch m_stall;
};

} // namespace velkora::rotorservers::quindar
