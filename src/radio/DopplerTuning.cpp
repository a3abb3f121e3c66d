#include "radio/DopplerTuning.h"

#include "platform/SettingsFile.h"

#include <cmath>
#include <utility>

namespace velkora::radio {

DopplerTuning::DopplerTuning(tracker::TrackerSession &session, platform::DialogService &dialogs, RadioPorts &ports,
                             EntrySelection &selection, ToneSwitch &tones, const TransmitSwitch &transmit)
    : m_session(session), m_ports(ports), m_selection(selection), m_tones(tones),
      m_transmit(transmit), m_sender(dialogs, ports, selection, m_engine)
{
    report(PanelEvent::CorrectionModeChanged);
    publishPanel();
}

void DopplerTuning::publishPanel()
{
    if (m_panelEvents.empty())
        return;
    m_panel = panelTexts(m_panel, std::exchange(m_panelEvents, {}),
                         {m_engine, m_selection.active(), m_selection.satellite()});
}

void DopplerTuning::startFrom(const RadioFiles &files)
{
    TuningState &s = m_engine.state();
    s.intervalFmHz = files.intervalFmHz;
    s.intervalSsbHz = s.activeIntervalHz = files.intervalSsbHz;
    m_engine.correction() = files.correction;
    report(PanelEvent::CorrectionModeChanged);
}

void DopplerTuning::prepareMainSatellite(int satellite)
{
    m_selection.prepare(satellite);
    m_engine.resetForNewSatellite();
    selectCurrentEntry();
    const ActiveFrequencies &active = m_selection.active();
    m_ports.switchAntennas(active);
    m_tones.selectSatellite(m_selection.satelliteName());
    // With CAT on the tone follows the modes at the priming ticks; without it, now.
    if (!primingFollows())
        m_tones.assign();
    if (active.found) {
        m_selection.active().setTransponderSign();
        m_engine.setPassbandTuning(!isFmClass(active.downlinkMode));
    }
    report(PanelEvent::CorrectionsChanged);
}

bool DopplerTuning::primingFollows() const
{
    return catOn() && m_selection.active().found && m_ports.driver() && !m_ports.lost();
}

void DopplerTuning::chooseEntry(int row)
{
    m_selection.chooseRow(row);
    m_engine.state().lastSentReferenceKHz = 0;
    m_engine.state().sentSinceSelection = false;
    selectCurrentEntry();
    if (m_selection.active().found)
        m_selection.active().setTransponderSign();
    report(PanelEvent::CorrectionsChanged);
}

void DopplerTuning::selectCurrentEntry()
{
    m_selection.select();
    m_engine.state().ticksSinceSelection = 0;
    m_sender.entrySelected();
    m_ports.useEntry(m_selection.active(), m_selection.hasUplink(), catOn() && m_selection.prepared());
}

void DopplerTuning::reloadCorrectionMode()
{
    try {
        m_engine.correction() = CorrectionSettings::read(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &) {
        // The mode in force stays; start-up has already reported an unreadable file.
    }
    report(PanelEvent::CorrectionModeChanged);
}

void DopplerTuning::primeRadio()
{
    RadioDriver *radio = m_ports.driver();
    ActiveFrequencies &active = m_selection.active();
    if (!radio || !active.found)
        return;
    active.setTransponderSign();
    const bool fm = isFmClass(active.downlinkMode, radio->modeFamily());
    m_engine.useIntervalClass(fm);
    if (!fm)
        reloadCorrectionMode();
    report(PanelEvent::CorrectionModeChanged);
    radio->setPrimingInputs(m_engine.state().passbandTuning, active.transponder);
    const bool uplink = m_selection.hasUplink();
    m_ports.runOnRadio1([&] {
        radio->primeModes({active.downlinkMode, active.uplinkMode}, uplink);
        if (uplink && radio->primingRestartsSendCounter())
            m_engine.state().sendCounter = 0;
    });
    // Radio 2 takes the uplink mode; not while it transmits.
    if (uplink && m_ports.radio2Ready() && !m_transmit.on())
        m_ports.runOnRadio2(
            [&] { m_ports.driver2()->primeModes({active.downlinkMode, active.uplinkMode}, true); });
    m_tones.assign();
}

void DopplerTuning::computeDoppler(double rangeRate)
{
    if (!m_selection.active().found) {
        m_engine.state().rxKHz = m_engine.state().txKHz = 0;
        return;
    }
    m_engine.compute(rangeRate, m_selection.active(), m_selection.satellite());
    report(PanelEvent::DopplerComputed);
}

void DopplerTuning::showTick(bool displayArmed)
{
    if (m_selection.active().found)
        report(displayArmed ? PanelEvent::TickArmed : PanelEvent::TickNotArmed);
}

void DopplerTuning::tuneRadio()
{
    TuningState &s = m_engine.state();
    if (!m_selection.active().found || !catOn() || m_ports.lost() || s.dopplerDownKHz == 0)
        return;
    if (s.ticksSinceSelection < 5 && s.ticksSinceSelection++ == 1)
        primeRadio();
    if (!m_ports.driver() || m_ports.lost())
        return;
    m_ports.runOnRadio1([this] {
        if (!readBack())
            m_sender.sendIfDue();
    });
}

void DopplerTuning::showFrequencies(double rangeRate)
{
    computeDoppler(rangeRate);
    if (m_selection.active().found)
        report(PanelEvent::FrequenciesShown);
}

bool DopplerTuning::readBack()
{
    TuningState &s = m_engine.state();
    RadioDriver &radio = *m_ports.driver();
    if (m_ports.throughCatServer() || !s.passbandTuning || !s.sentSinceSelection || !radio.reportsDial())
        return false;
    if (m_ports.readBackHeldByFt736R())
        return false;
    s.dialMoved = true;
    bool moved = readReceiveDial();
    // The transmit dial is compared with the last uplink sent: none sent, nothing to compare.
    if (m_selection.hasUplink() && !s.lastTxText.isEmpty()) {
        if (const auto transmitText = radio.readTransmitDial())
            moved = followTransmitDial(*transmitText, moved) || moved;
    }
    s.dialMoved = moved;
    return moved;
}

bool DopplerTuning::readReceiveDial()
{
    TuningState &s = m_engine.state();
    RadioDriver &radio = *m_ports.driver();
    const ActiveFrequencies &active = m_selection.active();
    const DialReading reading = radio.readDial(active.transponder);
    if (m_ports.singleReceiverHandling() && reading.receiveText) {
        // A radio that transmitted since the last check, or that shows a
        // frequency outside the downlink window, may still stand on its
        // transmit VFO: its dial and mode say nothing of the downlink. The
        // next tick retunes it and a mode left from the uplink is set again.
        const double value = reading.receiveText->toDouble() + active.downlinkConverterKHz;
        if (reading.transmitted || std::fabs(value - active.downlinkKHz) > kAcceptanceWindowKHz) {
            s.lastSentReferenceKHz = 0;
            s.sendCounter = 0;
            s.dialMoved = false;
            if (reading.modeDiffers && active.downlinkMode != active.uplinkMode)
                primeRadio();
            return false;
        }
    }
    if (reading.adoptedModes) {
        m_selection.adoptModes(reading.adoptedModes->downlink, reading.adoptedModes->uplink, reading.cwReported);
        primeRadio();
    }
    if (!reading.receiveText) {
        s.dialMoved = false; // no usable reply: this tick sends as usual
        return false;
    }
    return m_engine.applyDialReading(*reading.receiveText, active, radio.readBackSubtractsReceiveCorrection());
}

bool DopplerTuning::followTransmitDial(const QString &text, bool receiveMoved)
{
    TuningState &s = m_engine.state();
    if (text == s.lastTxText)
        return false;
    // A turned transmit dial moves the satellite's uplink calibration by as
    // much; the tick sends nothing, the next one sends the new uplink.
    const QString previous = std::exchange(s.lastTxText, text);
    const ActiveFrequencies &active = m_selection.active();
    const double value = text.toDouble() + active.uplinkConverterKHz;
    if (receiveMoved || !active.uplinkInWindow(value))
        return true;
    const int satellite = m_selection.satellite();
    m_engine.changeUplinkCalibration(satellite, int(std::lround((text.toDouble() - previous.toDouble()) * 1000)));
    m_engine.recomputeForStep(active, satellite);
    report(PanelEvent::CorrectionsChanged | PanelEvent::TuningMoved);
    return true;
}

void DopplerTuning::sendFrequenciesNow()
{
    if (!catOn() || !m_ports.driver() || m_ports.lost() || !m_selection.active().found ||
        m_engine.state().dopplerDownKHz == 0)
        return;
    m_engine.state().lastSentReferenceKHz = 0;
    m_ports.runOnRadio1([this] { m_sender.sendIfDue(); });
}

void DopplerTuning::sendManualFrequencies(double rxKHz, double txKHz)
{
    TuningState &s = m_engine.state();
    s.rxKHz = rxKHz;
    if (txKHz > 0)
        s.txKHz = txKHz;
    s.forceOnce = true;
    if (m_ports.driver() && !m_ports.lost())
        m_ports.runOnRadio1([this] { m_sender.sendIfDue(); });
    switchCatOff();
}

void DopplerTuning::switchCatOn()
{
    m_session.switches.catControl.current = true;
    m_engine.state().lastSentReferenceKHz = 0;
    RadioDriver *radio = m_ports.driver();
    if (!radio)
        return;
    m_ports.runOnRadio1([this, radio] {
        radio->catOn();
        const ActiveFrequencies &active = m_selection.active();
        if (m_selection.prepared() && active.found) {
            m_ports.pause();
            radio->bandCheck(active.downlinkKHz - active.downlinkConverterKHz);
            primeRadio();
            m_ports.pause();
        }
    });
}

void DopplerTuning::switchCatOff()
{
    m_session.switches.catControl.current = false;
    if (RadioDriver *radio = m_ports.driver())
        m_ports.runOnRadio1([radio] { radio->catOff(); });
}

void DopplerTuning::resumeAfterReturn(bool catWasOn)
{
    m_sender.resetRefusals();
    if (catWasOn)
        switchCatOn();
}

void DopplerTuning::togglePassbandTuning()
{
    m_engine.setPassbandTuning(!m_engine.state().passbandTuning);
    report(PanelEvent::CorrectionModeChanged | PanelEvent::CorrectionsChanged);
}

void DopplerTuning::toggleCw()
{
    if (m_selection.toggleCw() && catOn() && !m_ports.lost())
        primeRadio();
}

void DopplerTuning::stepPassband(int deltaHz)
{
    const ActiveFrequencies &active = m_selection.active();
    if (!catOn() || !active.found)
        return;
    m_engine.stepPassband(deltaHz);
    m_engine.recomputeForStep(active, m_selection.satellite());
    report(PanelEvent::TuningMoved | PanelEvent::PassbandStepped);
    m_sender.sendReceiveNow();
}

void DopplerTuning::changeReceiveCorrection(int deltaHz)
{
    if (!m_engine.state().passbandTuning || !catOn())
        return;
    m_engine.changeReceiveCorrection(deltaHz);
    report(PanelEvent::CorrectionsChanged | PanelEvent::TuningMoved);
    if (correctionsOnTheReceiver()) {
        m_engine.recomputeForStep(m_selection.active(), m_selection.satellite());
        m_sender.sendReceiveNow();
    } else {
        m_engine.state().lastSentReferenceKHz = 0;
    }
}

bool DopplerTuning::correctionsOnTheReceiver() const
{
    return m_ports.singleReceiverHandling() || m_ports.uplinkBrand() == Brand::Yaesu;
}

void DopplerTuning::changeCorrection(int deltaHz)
{
    if (correctionsOnTheReceiver())
        changeReceiveCorrection(deltaHz);
    else
        changeUplinkCalibration(deltaHz);
}

void DopplerTuning::changeUplinkCalibration(int deltaHz)
{
    m_engine.changeUplinkCalibration(m_selection.calibrationSatellite(), deltaHz);
    report(PanelEvent::CorrectionsChanged | PanelEvent::TuningMoved);
}

void DopplerTuning::escapeKey()
{
    RadioDriver *radio = m_ports.driver();
    if (!radio || !radio->escapeSwapsVfos() || !m_ports.serialPortOpen() || m_ports.lost())
        return;
    switchCatOff();
    m_ports.runOnRadio1([this, radio] {
        radio->swapVfos();
        m_ports.pause();
    });
    if (m_ports.lost())
        return;
    switchCatOn();
    m_engine.state().sendCounter = 0;
}

void DopplerTuning::addressPairChosen()
{
    TuningState &s = m_engine.state();
    s.skipThresholdOnce = true;
    s.lastSentReferenceKHz = 0;
    report(PanelEvent::TuningMoved);
}

void DopplerTuning::setCorrectionMode(CorrectionMode mode)
{
    m_engine.correction().mode = mode;
    report(PanelEvent::CorrectionModeChanged);
}

void DopplerTuning::setSecondLine(SecondLine display)
{
    m_engine.correction().display = display;
    report(PanelEvent::SecondLineChosen);
}

DataLineFrequencies DopplerTuning::dataLineFrequencies() const
{
    const TuningState &s = m_engine.state();
    const ActiveFrequencies &active = m_selection.active();
    return {active.found ? s.rxKHz : 0,
            active.found && active.uplinkKHz != 0 ? s.txKHz : 0,
            active.downlinkMode,
            active.uplinkMode,
            active.downlinkConverterKHz,
            active.uplinkConverterKHz};
}

} // namespace velkora::radio
