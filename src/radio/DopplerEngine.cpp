#include "radio/DopplerEngine.h"

#include "radio/NumberFormat.h"

#include <algorithm>
#include <cmath>

namespace velkora::radio {

namespace {

// Frequencies are compared to the mHz; below that they count as equal.
constexpr double kEpsilonKHz = 1e-6;
constexpr double kWideFrequencyKHz = 10000000;

QString boxFrequency(double kHz)
{
    return (kHz < kWideFrequencyKHz ? " " : "") + formatFixed(kHz, 6, 3);
}

QString frequencyPair(double rxKHz, double txKHz)
{
    return boxFrequency(rxKHz) + " " + (txKHz >= 1 ? boxFrequency(txKHz) : QString(11, ' ')) + "   ";
}

int clampCorrection(int hz) { return std::clamp(hz, -kCorrectionLimitHz, kCorrectionLimitHz); }

} // namespace

double nearestHz(double kHz) { return std::round(kHz * 1000) / 1000; }

Calibration DopplerEngine::uplinkCalibration(int satellite) const
{
    const auto it = m_uplinkCalibration.find(satellite);
    return it == m_uplinkCalibration.end() ? Calibration{} : it->second;
}

void DopplerEngine::changeUplinkCalibration(int satellite, int deltaHz)
{
    Calibration &c = m_uplinkCalibration[satellite];
    c.hz = clampCorrection(c.hz + deltaHz);
    m_state.lastSentReferenceKHz = 0;
}

void DopplerEngine::compute(double rangeRate, const ActiveFrequencies &active, int satellite)
{
    TuningState &s = m_state;
    s.rangeRateSign = -rangeRate;
    const double down = nearestHz(s.rangeRateSign * active.downlinkKHz / kSpeedOfLightKmS);
    s.dopplerDriftKHz = down - s.dopplerDownKHz;
    s.dopplerDownKHz = down;
    s.dopplerUpKHz = active.uplinkKHz != 0 ? nearestHz(-s.rangeRateSign * active.uplinkKHz / kSpeedOfLightKmS) : 0;
    applyCorrections(active, satellite, s.passbandTuning);
}

void DopplerEngine::recomputeForStep(const ActiveFrequencies &active, int satellite)
{
    applyCorrections(active, satellite, true);
}

void DopplerEngine::applyCorrections(const ActiveFrequencies &active, int satellite, bool passband)
{
    TuningState &s = m_state;
    s.rxKHz = active.downlinkKHz + receiveDoppler(active);
    s.txKHz = active.uplinkKHz + transmitDoppler(active);
    const Calibration calibration = uplinkCalibration(satellite);
    if (passband) {
        s.rxKHz += s.passbandOffsetKHz + s.rxCorrection.kHz();
        s.txKHz += calibration.kHz() - active.transponderSign * s.passbandOffsetKHz;
    } else {
        s.txKHz += transmitShare(calibration.hz, s.txKHz) / 1000;
        s.rxKHz += calibration.kHz();
    }
    if (active.uplinkKHz == 0)
        s.txKHz = 0;
}

double DopplerEngine::transmitShare(double calibrationHz, double txKHz) const
{
    // Until a receive frequency has been sent, the one being computed stands in for it.
    const double base = m_state.lastRxSentKHz > 1 ? m_state.lastRxSentKHz : m_state.rxKHz;
    return base > 0 ? calibrationHz * txKHz / base : 0;
}

double DopplerEngine::receiveDoppler(const ActiveFrequencies &active) const
{
    switch (m_correction.mode) {
    case CorrectionMode::UplinkAndDownlink: return m_state.dopplerDownKHz;
    case CorrectionMode::Uplink: return 0;
    case CorrectionMode::Downlink: return m_state.dopplerDownKHz + active.transponderSign * m_state.dopplerUpKHz;
    }
    return 0;
}

double DopplerEngine::transmitDoppler(const ActiveFrequencies &active) const
{
    switch (m_correction.mode) {
    case CorrectionMode::UplinkAndDownlink: return m_state.dopplerUpKHz;
    case CorrectionMode::Uplink: return m_state.dopplerUpKHz + active.transponderSign * m_state.dopplerDownKHz;
    case CorrectionMode::Downlink: return 0;
    }
    return 0;
}

double DopplerEngine::reference() const
{
    switch (m_correction.mode) {
    case CorrectionMode::Uplink: return m_state.txKHz;
    case CorrectionMode::Downlink: return m_state.rxKHz;
    case CorrectionMode::UplinkAndDownlink: break;
    }
    return std::max(m_state.rxKHz, m_state.txKHz);
}

bool DopplerEngine::retuneDue()
{
    if (std::exchange(m_state.forceOnce, false))
        return true;
    if (std::exchange(m_state.skipThresholdOnce, false))
        return true;
    return std::fabs(reference() - m_state.lastSentReferenceKHz) >= m_state.activeIntervalHz / 1000 - kEpsilonKHz;
}

void DopplerEngine::stepPassband(int deltaHz)
{
    m_state.passbandOffsetHz += deltaHz;
    m_state.passbandOffsetKHz = m_state.passbandOffsetHz / 1000.0;
}

void DopplerEngine::changeReceiveCorrection(int deltaHz)
{
    m_state.rxCorrection.hz = clampCorrection(m_state.rxCorrection.hz + deltaHz);
}

void DopplerEngine::setPassbandTuning(bool on)
{
    m_state.passbandTuning = on;
    if (on)
        return;
    m_correction.mode = CorrectionMode::UplinkAndDownlink;
    m_state.passbandOffsetHz = 0;
    m_state.passbandOffsetKHz = 0;
    m_state.rxCorrection = {};
}

void DopplerEngine::useIntervalClass(bool fmClass)
{
    m_state.activeIntervalHz = fmClass ? m_state.intervalFmHz : m_state.intervalSsbHz;
    setPassbandTuning(!fmClass);
}

void DopplerEngine::resetForNewSatellite()
{
    TuningState &s = m_state;
    s.passbandOffsetHz = 0;
    s.passbandOffsetKHz = 0;
    s.rxCorrection = {};
    s.ticksSinceSelection = 0;
    s.dialMoved = false;
    s.sendCounter = 0;
    s.sentSinceSelection = false;
    s.lastSentReferenceKHz = 0;
}

bool DopplerEngine::applyDialReading(const QString &text, const ActiveFrequencies &active,
                                     bool subtractReceiveCorrection)
{
    TuningState &s = m_state;
    if (text == s.lastRxText) {
        s.dialMoved = false;
        return false;
    }
    s.dialMoved = true;
    s.lastRxText = text;
    const double value = text.toDouble() + active.downlinkConverterKHz;
    if (!active.downlinkInWindow(value))
        return true;
    double offset = value - active.downlinkKHz + s.dopplerDriftKHz - receiveDoppler(active);
    if (subtractReceiveCorrection)
        offset -= s.rxCorrection.kHz();
    s.passbandOffsetKHz = nearestHz(offset);
    s.passbandOffsetHz = int(std::lround(s.passbandOffsetKHz * 1000));
    return true;
}

int DopplerEngine::bandRatio(const ActiveFrequencies &active)
{
    const double down = active.downlinkKHz, up = active.uplinkKHz;
    if (up <= 0 || down <= 0 || active.downlinkInWindow(up))
        return 1;
    return down > up ? int(std::lround(down / up)) : std::max(1, int(std::lround(up / down)) - 1);
}

QString DopplerEngine::firstLine() const { return frequencyPair(m_state.rxKHz, m_state.txKHz); }

QString DopplerEngine::secondLine(SecondLine display, bool hasUplink) const
{
    const TuningState &s = m_state;
    if (display == SecondLine::FrequencyAtSatellite)
        return frequencyPair(s.rxKHz - s.dopplerDownKHz, s.txKHz >= 1 ? s.txKHz - s.dopplerUpKHz : 0);
    QString line = formatFixed(s.dopplerDownKHz, 1, 3).rightJustified(9, ' ');
    if (hasUplink)
        line += QString(s.dopplerUpKHz >= 0 ? " " : "") + "     " + formatFixed(s.dopplerUpKHz, 1, 3);
    return line + " ";
}

} // namespace velkora::radio
