#pragma once
// The Doppler correction: corrected receive and transmit frequencies from the
// main satellite's range rate, the operator's corrections, the retune decision
// and the two frequency lines of the main window. No radio traffic here.

#include "radio/CorrectionMode.h"
#include "radio/FrequencyData.h"

#include <QString>

#include <map>

namespace velkora::radio {

inline constexpr double kSpeedOfLightKmS = 299792.486;
inline constexpr int kCorrectionLimitHz = 50000;
inline constexpr int kFrequencyBox = 26;

// Whole Hz, in kHz.
double nearestHz(double kHz);

struct Calibration {
    int hz = 0;
    double kHz() const { return hz / 1000.0; }
};

struct TuningState {
    double rangeRateSign = 0;
    double dopplerDownKHz = 0, dopplerUpKHz = 0, dopplerDriftKHz = 0;
    double rxKHz = 0, txKHz = 0;
    int passbandOffsetHz = 0;
    double passbandOffsetKHz = 0;
    Calibration rxCorrection;
    bool passbandTuning = true;
    double intervalFmHz = 1000, intervalSsbHz = 50;
    double activeIntervalHz = 50;
    double lastSentReferenceKHz = 0;
    bool forceOnce = false, skipThresholdOnce = false;
    bool dialMoved = false;
    QString lastRxText, lastTxText;
    double lastRxSentKHz = 1;
    bool sentSinceSelection = false;
    int sendCounter = 0;
    int ticksSinceSelection = 0;
};

class DopplerEngine {
public:
    TuningState &state() { return m_state; }
    const TuningState &state() const { return m_state; }
    CorrectionSettings &correction() { return m_correction; }
    const CorrectionSettings &correction() const { return m_correction; }

    // Uplink calibration of a catalogue satellite, kept for the run.
    Calibration uplinkCalibration(int satellite) const;
    void changeUplinkCalibration(int satellite, int deltaHz);
    void clearUplinkCalibration(int satellite) { m_uplinkCalibration.erase(satellite); }

    // Per tick: the shifts from the range rate (km/s, positive receding), then the corrected frequencies.
    void compute(double rangeRate, const ActiveFrequencies &active, int satellite);
    // The corrected frequencies from the present shifts, with passband tuning on.
    void recomputeForStep(const ActiveFrequencies &active, int satellite);

    // The Doppler terms the corrected receive and transmit frequencies carry
    // beyond the nominal ones, by correction mode. When one side carries the
    // whole correction it also makes up the other side's shift, which moves
    // against it through an inverting transponder and with it otherwise.
    double receiveDoppler(const ActiveFrequencies &active) const;
    double transmitDoppler(const ActiveFrequencies &active) const;

    // The frequency the retune decision compares, by correction mode.
    double reference() const;
    // Whether this tick sends; consumes forceOnce and skipThresholdOnce.
    bool retuneDue();

    // Passband and receive correction; both clamp or wrap as the controls do.
    void stepPassband(int deltaHz);
    void changeReceiveCorrection(int deltaHz);
    // The V switch.
    void setPassbandTuning(bool on);
    // SSB class: the SSB interval and V on; FM class: the FM interval and V off.
    void useIntervalClass(bool fmClass);
    // At a change of main satellite.
    void resetForNewSatellite();

    // The dial read back from the radio (with the converter added): the new
    // passband offset when the text is new and inside the downlink window.
    // Returns whether the dial moved.
    bool applyDialReading(const QString &text, const ActiveFrequencies &active, bool subtractReceiveCorrection);

    // How often the less-moving side of a single-receiver radio is sent.
    static int bandRatio(const ActiveFrequencies &active);

    QString firstLine() const;
    QString secondLine(SecondLine display, bool hasUplink) const;
    // The transmit-side share of an uplink calibration with passband tuning off.
    double transmitShare(double calibrationHz, double txKHz) const;

private:
    void applyCorrections(const ActiveFrequencies &active, int satellite, bool passband);

    TuningState m_state;
    CorrectionSettings m_correction;
    std::map<int, Calibration> m_uplinkCalibration;
};

} // namespace velkora::radio
