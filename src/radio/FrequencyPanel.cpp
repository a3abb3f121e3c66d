/*
 * Builds the frequency panel's texts from the panel last shown: each part not named by an event is
 * copied unchanged. The checks run in a fixed order, so a later one overwrites an earlier one;
 * with LinesBlanked and FrequenciesShown together, the lines are blanked and then written afresh.
 */
#include "radio/FrequencyPanel.h"

#include "radio/NumberFormat.h"

#include <cmath>

namespace velkora::radio {

namespace {

constexpr double kDrawRangeRate = 0.001; // km/s
constexpr int kBlankFirstLine = 27;      // entering preview or MA
constexpr int kBlankSecondLine = 25;

QString secondLine(const QString &shown, const PanelTuning &t)
{
    const SecondLine display = t.engine.correction().display;
    // With the shift display and a range rate within 0.001 of zero, the line keeps what it showed.
    if (display == SecondLine::DopplerShift && std::fabs(t.engine.state().rangeRateSign) <= kDrawRangeRate)
        return shown;
    return t.engine.secondLine(display, t.active.uplinkKHz > 0);
}

} // namespace

FrequencyPanel panelTexts(const FrequencyPanel &shown, PanelEvents events, const PanelTuning &t)
{
    FrequencyPanel panel = shown;
    const TuningState &s = t.engine.state();
    const CorrectionSettings &correction = t.engine.correction();
    if (events.has(PanelEvent::LinesBlanked)) {
        panel.firstLine = QString(kBlankFirstLine, ' ');
        panel.secondLine = QString(kBlankSecondLine, ' ');
    }
    // A Doppler computation updates the first line only once there is a nonzero downlink shift.
    if ((events.has(PanelEvent::DopplerComputed) && s.dopplerDownKHz != 0) ||
        events.has(PanelEvent::FrequenciesShown) || events.has(PanelEvent::TuningMoved))
        panel.firstLine = t.engine.firstLine();
    if (events.has(PanelEvent::TickNotArmed))
        panel.secondLine = QString(kBlankSecondLine, ' ');
    if (events.has(PanelEvent::TickArmed) || events.has(PanelEvent::FrequenciesShown))
        panel.secondLine = secondLine(panel.secondLine, t);
    // A passband step shows the frequencies at the satellite when that display is chosen, and on a
    // UV entry whatever the display.
    if (events.has(PanelEvent::PassbandStepped) &&
        (correction.display == SecondLine::FrequencyAtSatellite || t.active.bandConfig == BandConfig::UV))
        panel.secondLine = t.engine.secondLine(SecondLine::FrequencyAtSatellite, t.active.uplinkKHz > 0);
    if (events.has(PanelEvent::SecondLineChosen)) {
        panel.satelliteLabels = correction.display == SecondLine::FrequencyAtSatellite;
        // Leaving the satellite display clears the box with kFrequencyBox spaces.
        if (!panel.satelliteLabels)
            panel.secondLine = QString(kFrequencyBox, ' ');
    }
    if (events.has(PanelEvent::CorrectionsChanged)) {
        const Calibration calibration = t.engine.uplinkCalibration(t.satellite);
        // With passband tuning, the labels show the receive correction and the uplink calibration;
        // otherwise, the calibration and its transmit share.
        if (s.passbandTuning) {
            panel.receiveCorrectionLabel = "  " + QString::number(s.rxCorrection.hz);
            panel.transmitCorrectionLabel = "  " + QString::number(calibration.hz);
        } else {
            // Before a transmit frequency is computed, the nominal uplink stands in for it.
            const double tx = s.txKHz > 0 ? s.txKHz : t.active.uplinkKHz;
            panel.receiveCorrectionLabel = "  " + QString::number(calibration.hz);
            panel.transmitCorrectionLabel = "  " + formatWhole(t.engine.transmitShare(calibration.hz, tx));
        }
    }
    if (events.has(PanelEvent::CorrectionModeChanged))
        panel.correctionStatus = correctionModeStatus(correction.mode);
    return panel;
}

} // namespace velkora::radio
