#pragma once
// Doppler tuning of the main satellite's entry: the corrected frequencies per
// tick, handed to the FrequencySender; the radio's dial read back; the
// operator's steps and corrections; CAT on and off; and the frequency panel
// that shows it all. Actions report what they changed on the panel; the
// caller publishes the panel once the action is done.

#include "radio/DopplerEngine.h"
#include "radio/EntrySelection.h"
#include "radio/FrequencyPanel.h"
#include "radio/FrequencySender.h"
#include "radio/RadioFiles.h"
#include "radio/RadioPorts.h"
#include "radio/ToneSwitch.h"
#include "radio/TransmitSwitch.h"

#include "platform/DialogService.h"
#include "tracker/TrackerSession.h"

namespace velkora::radio {

// The main satellite's frequencies for the data line.
struct DataLineFrequencies {
    double downlinkKHz = 0, uplinkKHz = 0;
    QString downlinkMode, uplinkMode;
    double downlinkConverterKHz = 0, uplinkConverterKHz = 0;
};

class DopplerTuning {
public:
    DopplerTuning(tracker::TrackerSession &session, platform::DialogService &dialogs, RadioPorts &ports,
                  EntrySelection &selection, ToneSwitch &tones, const TransmitSwitch &transmit);

    // The retune intervals and correction mode of the settings files.
    void startFrom(const RadioFiles &files);

    // A new main satellite (preparation and switch-over alike).
    void prepareMainSatellite(int satellite);
    // The CAT dialog's choice of entry.
    void chooseEntry(int row);

    // Per tick, before the data line: the corrected frequencies.
    void computeDoppler(double rangeRate);
    // Per tick, the frequency step: first the second line, blank until the
    // display is armed; then, once armed and with CAT on, the radio.
    void showTick(bool displayArmed);
    void tuneRadio();
    // Preview and MA: the corrected frequencies of that moment, shown and never sent.
    void showFrequencies(double rangeRate);
    void blankFrequencyLines() { report(PanelEvent::LinesBlanked); }

    // "C": the radio gets its brand's CAT-on sequence and, once a satellite
    // is tuned, its band and modes; or the CAT-off sequence.
    void switchCatOn();
    void switchCatOff();
    // The CAT adapter is back: the radio is taken up again as it was.
    void resumeAfterReturn(bool catWasOn);
    // The corrected frequencies at once, as a tuning step after the last-sent reference was cleared.
    void sendFrequenciesNow();
    // The CAT dialog's manual frequencies, sent once; CAT then goes off.
    void sendManualFrequencies(double rxKHz, double txKHz);

    // "V": passband tuning (VFO) on or off.
    void togglePassbandTuning();
    void toggleCw();

    // The passband steps, and the end of a step (the 300 ms one-shot).
    void stepPassband(int deltaHz);
    void passbandStepEnded() { m_engine.state().lastSentReferenceKHz = 0; }
    void changeReceiveCorrection(int deltaHz);
    // "+"/"-" keys: the receive correction on single-receiver radios, else the uplink calibration.
    void changeCorrection(int deltaHz);
    // The uplink calibration of the CAT dialog's satellite.
    void changeUplinkCalibration(int deltaHz);
    // Escape: a radio that swaps its VFOs on it does so between CAT off and CAT on.
    void escapeKey();
    // An Icom address pair was chosen: the next tick sends whatever the interval.
    void addressPairChosen();
    void setCorrectionMode(CorrectionMode mode);
    void setSecondLine(SecondLine display);

    DataLineFrequencies dataLineFrequencies() const;
    DopplerEngine &engine() { return m_engine; }
    const DopplerEngine &engine() const { return m_engine; }

    const FrequencyPanel &panel() const { return m_panel; }
    void report(PanelEvents events) { m_panelEvents |= events; }
    // The panel's texts after an action: once, from the tuning as the action left it.
    void publishPanel();

private:
    bool catOn() const { return m_session.switches.catControl.current; }
    void selectCurrentEntry();
    void reloadCorrectionMode();
    void primeRadio();
    // Whether the radio is primed for the selected entry at the next ticks.
    bool primingFollows() const;
    // The dial read back; true while it moved (the tick then sends nothing).
    bool readBack();
    bool readReceiveDial();
    // The FT-847's transmit dial; true while it moved.
    bool followTransmitDial(const QString &text, bool receiveMoved);
    // The correction keys move the receive correction.
    bool correctionsOnTheReceiver() const;

    tracker::TrackerSession &m_session;
    RadioPorts &m_ports;
    EntrySelection &m_selection;
    ToneSwitch &m_tones;
    const TransmitSwitch &m_transmit;
    DopplerEngine m_engine;
    FrequencyPanel m_panel;
    PanelEvents m_panelEvents;
    FrequencySender m_sender;
};

} // namespace velkora::radio
