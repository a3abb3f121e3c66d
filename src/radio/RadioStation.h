#pragma once
// The tracker's radio as its start-up, tick, switch and shutdown places and
// its forms see it: one object over the radio files, the ports, the entry
// selection, the Doppler tuning, transmit, sub-tones and the CAT dialogs'
// models. Each action ends with the frequency panel written once. Plain QtCore.

#include "radio/CatTuningModel.h"
#include "radio/CorrectionModeModel.h"
#include "radio/DopplerTuning.h"
#include "radio/EntrySelection.h"
#include "radio/FrequencyPanel.h"
#include "radio/FrequencyStoreModel.h"
#include "radio/RadioFiles.h"
#include "radio/RadioPorts.h"
#include "radio/ToneSwitch.h"
#include "radio/TransmitSwitch.h"

#include "platform/DialogService.h"
#include "tracker/Shutdown.h"
#include "tracker/Startup.h"
#include "tracker/TrackState.h"
#include "tracker/TrackerSession.h"

#include <QString>

#include <vector>

namespace velkora::radio {

class RadioStation {
public:
    using Macro = RadioPorts::Macro;

    RadioStation(tracker::TrackerSession &session, platform::DialogService &dialogs, platform::Waiter &waiter);
    RadioStation(const RadioStation &) = delete;
    RadioStation &operator=(const RadioStation &) = delete;

    // Start-up: the readers of the radio files, then, once the settings are
    // read, radio 1's port.
    void installReaders(tracker::Startup &startup);
    std::vector<RadioSettingsFile> settingsReaders();
    void openPort() { m_ports.open(); }
    // Executes a macro on the CAT-server link; set before openPort when CAT
    // goes through the server.
    void setCatServerMacro(Macro execute) { m_ports.setCatServerMacro(std::move(execute)); }
    // Once the server links stand, the radio gets the CAT-on or CAT-off
    // sequence of its brand, as for a click on "C".
    void announceCatAtStart();

    // Doppler.SQF read again after an import wrote it: new entries count at
    // once, and a main satellite that had an entry keeps it and its corrections.
    // Throws platform::SettingsError when the file cannot be read.
    void reloadFrequencyTable();
    // A new main satellite (preparation and switch-over alike).
    void prepareMainSatellite(int satellite);
    // Per tick, before the data line: the corrected frequencies.
    void computeDoppler(const tracker::TrackState &state);
    // Per tick, the frequency step: second line and, with CAT on, the radio.
    void tuneRadio(bool displayArmed);
    // Preview and MA: the corrected frequencies of that moment, shown and never sent.
    void showFrequencies(const tracker::TrackState &state);
    // Entering preview or MA: both frequency lines blank.
    void blankFrequencyLines();

    const FrequencyPanel &panel() const { return m_tuning.panel(); }
    DataLineFrequencies dataLineFrequencies() const { return m_tuning.dataLineFrequencies(); }
    const ActiveFrequencies &active() const { return m_selection.active(); }
    const FrequencyTable &table() const { return m_files.table; }
    const DopplerEngine &engine() const { return m_tuning.engine(); }
    const RadioConfig &config() const { return m_files.config; }
    // Radio 1's serial port, or its connection to the Hamlib daemon, is open.
    bool portOpen() const { return m_ports.portOpen(); }
    // Radio 2: configured, its port open, and the DTR level its port was given.
    const SecondRadio &radio2() const { return m_files.radio2; }
    bool radio2PortOpen() const { return m_ports.radio2PortOpen(); }
    std::optional<bool> radio2Dtr() const { return m_ports.radio2Dtr(); }
    // Radio 2's controls of the Radio Setup and Options dialogs.
    Radio2Controls &radio2Controls() { return m_ports.radio2Controls(); }
    bool catOn() const { return m_session.switches.catControl.current; }
    bool radioLost() const { return m_ports.lost(); }
    bool cwOn() const { return m_selection.cwOn(); }
    // The "T" label: T0, T1, or T2 for the second tone of a two-tone satellite.
    QString toneLabel() const { return m_tones.label(); }

    // Switches "C", "V" (passband tuning) and "CW".
    void toggleCat();
    void togglePassbandTuning();
    void toggleCw();
    // The "T" switch: T0, T1, T2 (two-tone satellites only), T0.
    void stepTone() { m_tones.step(); }
    // At quit, before the radio's own close-down: tone off on an open port with CAT on.
    void toneOffAtQuit() { m_tones.offAtQuit(); }
    void satelliteModeOff();
    // Whether the "&Sat mode off" menu is enabled (decided from the radio files).
    bool satelliteModeOffOffered() const { return m_files.config.satelliteModeOffOffered(); }
    // The RX/TX switch and the space bar's transmit toggle (see TransmitSwitch).
    void setTransmit(bool transmit);
    bool transmitOn() const { return m_transmit.on(); }
    void toggleKeyboardTransmit();
    // At quit, first of all: both radios back to receive.
    void release() { m_transmit.release(); }

    // The passband steps, and the end of a step (the 300 ms one-shot).
    void stepPassband(int deltaHz);
    void passbandStepEnded() { m_tuning.passbandStepEnded(); }
    void changeReceiveCorrection(int deltaHz);
    // "+"/"-" keys: the receive correction on single-receiver radios, else the uplink calibration.
    void changeCorrection(int deltaHz);
    // Escape: a radio that swaps its VFOs on it does so between CAT off and CAT on.
    void escapeKey();

    // The models of the CAT Tuning, Mode and Change & Store Frequency Data dialogs.
    CatTuningModel &catTuning() { return m_catTuning; }
    CorrectionModeModel &correctionMode() { return m_correctionMode; }
    FrequencyStoreModel &frequencyStore() { return m_frequencyStore; }

    // At quit: the radio's own close-down sequence, then CAT off, then the links closed.
    void closeDown(tracker::QuitPath path);
    void catOffAtQuit();
    void closeCatLink() { m_ports.close(); }

private:
    // Runs an action, then writes the frequency panel once.
    template <typename Action> void act(Action action);

    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    RadioFiles m_files;
    RadioPorts m_ports;
    EntrySelection m_selection;
    ToneSwitch m_tones;
    TransmitSwitch m_transmit;
    DopplerTuning m_tuning;
    CatTuningModel m_catTuning;
    CorrectionModeModel m_correctionMode;
    FrequencyStoreModel m_frequencyStore;
};

} // namespace velkora::radio
