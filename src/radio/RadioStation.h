#pragma once
// The tracker's radio: frequency data, Doppler correction and radio 1's CAT
// link in one object that the tracker calls from its start-up, tick, switch
// and shutdown places. Plain QtCore; the forms call the same methods.

#include "radio/CatLink.h"
#include "radio/DopplerEngine.h"
#include "radio/FrequencyData.h"
#include "radio/Radio2Controls.h"
#include "radio/RadioConfig.h"
#include "radio/RadioDriver.h"
#include "radio/RadioRoles.h"
#include "radio/SecondRadio.h"
#include "radio/SubTones.h"

#include "platform/DialogService.h"
#include "tracker/Shutdown.h"
#include "tracker/Startup.h"
#include "tracker/TrackState.h"
#include "tracker/TrackerSession.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace velkora::radio {

class IcomDriver;
class CatServerDriver;
class HamlibDriver;

// A radio settings file and its reader (full path in; platform::SettingsError out).
struct RadioSettingsFile {
    const char *fileName; // relative to the data folder
    std::function<void(const QString &path)> read;
};

// What the frequency panel of the main window shows.
struct FrequencyPanel {
    QString firstLine;          // receive and transmit
    QString secondLine;         // Doppler shifts or frequencies at the satellite
    bool satelliteLabels = false; // "Obs." / "Sat." beside the box
    QString receiveCorrectionLabel;
    QString transmitCorrectionLabel;
    QString correctionStatus;   // the status bar's correction mode
};

// The main satellite's frequencies for the data line.
struct DataLineFrequencies {
    double downlinkKHz = 0, uplinkKHz = 0;
    QString downlinkMode, uplinkMode;
    double downlinkConverterKHz = 0, uplinkConverterKHz = 0;
};

class RadioStation {
public:
    using Macro = std::function<void(const QString &)>;

    RadioStation(tracker::TrackerSession &session, platform::DialogService &dialogs, platform::Waiter &waiter);
    ~RadioStation();
    RadioStation(const RadioStation &) = delete;
    RadioStation &operator=(const RadioStation &) = delete;

    // Start-up: the readers of the radio files, then (step 3) radio 1's port.
    void installReaders(tracker::Startup &startup);
    std::vector<RadioSettingsFile> settingsReaders();
    void openPort();
    // Radio 1 behind rigctld: HamlibRig.SQF names the daemon; it connects at CAT on.
    void openHamlib();
    // Executes a macro on the CAT-server link; set before openPort when CAT
    // goes through the server.
    void setCatServerMacro(Macro execute) { m_catServerMacro = std::move(execute); }
    // Start-up step 6, once the server links stand: the radio gets the CAT-on
    // or CAT-off sequence of its brand, as for a click on "C".
    void announceCatAtStart();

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

    const FrequencyPanel &panel() const { return m_panel; }
    DataLineFrequencies dataLineFrequencies() const;
    const ActiveFrequencies &active() const { return m_active; }
    const FrequencyTable &table() const { return m_table; }
    const DopplerEngine &engine() const { return m_engine; }
    const RadioConfig &config() const { return m_config; }
    // Radio 1's serial port, or its connection to the Hamlib daemon, is open.
    bool portOpen() const;
    // Radio 2: configured, its port open, and the DTR level its port was given.
    const SecondRadio &radio2() const { return m_radio2; }
    bool radio2PortOpen() const { return m_link2.isOpen(); }
    std::optional<bool> radio2Dtr() const { return m_link2.dtr(); }
    // Radio 2's controls of the Radio Setup and Options dialogs.
    Radio2Controls &radio2Controls() { return m_radio2Controls; }
    bool catOn() const { return m_session.switches.catControl.current; }
    bool radioLost() const { return m_lost; }
    bool cwOn() const { return m_cw; }
    // The "T" label: T0, T1, or T2 for the second tone of a two-tone satellite.
    QString toneLabel() const;
    bool hasUplink() const;

    // Switches "C", "V" and "CW".
    void toggleCat();
    void toggleV();
    void toggleCw();
    // The "T" switch: T0, T1, T2 (two-tone satellites only), T0.
    void stepTone();
    // Shutdown step 3: tone off on an open port with CAT on.
    void toneOffAtQuit();
    void satelliteModeOff();
    // Whether the "&Sat mode off" menu is enabled (decided from the radio files).
    bool satelliteModeOffOffered() const { return m_config.satelliteModeOffOffered(); }
    // The RX/TX switch; the command goes out only on an open radio-1 port.
    // Where the space bar transmits, a radio with a keyboard PTT is switched
    // by the space bar's step, to receive after its receive command.
    void setTransmit(bool transmit);
    bool transmitOn() const { return m_transmit; }
    // The space bar of an edition that transmits on it: to transmit, the
    // corrected frequencies at once and then the keyboard PTT on; to
    // receive, the PTT off and then the frequencies.
    void toggleKeyboardTransmit() { keyboardTransmit(!m_transmit); }
    // Shutdown step 1: a radio the space bar left keyed gets its PTT off
    // first, then the receive command.
    void release();

    // The passband steps, and the end of a step (the 300 ms one-shot).
    void stepPassband(int deltaHz);
    void passbandStepEnded() { m_engine.state().lastSentReferenceKHz = 0; }
    void changeReceiveCorrection(int deltaHz);
    // "+"/"-" keys: the receive correction on single-receiver radios, else the uplink calibration.
    void changeCorrection(int deltaHz);
    void changeUplinkCalibration(int deltaHz);
    // Escape: a radio that swaps its VFOs on it does so between CAT off and CAT on.
    void escapeKey();

    // CAT tuning dialog.
    void openTuningDialog() { m_calibrationSatellite = m_satellite; }
    int calibrationSatellite() const { return m_calibrationSatellite; }
    QStringList frequencyRows() const;
    void chooseEntry(int row);
    bool uplinkCalibrationTitle() const; // "Upl. Calibr." rather than "Freq. Calibr."
    void changeInterval(bool fm, int deltaHz);
    void storeInterval(bool fm) const;
    void executeManualFrequency(const QString &rx, const QString &tx, bool txEdited);

    // Mode dialog.
    void setCorrectionMode(CorrectionMode mode);
    void setSecondLine(SecondLine display);
    void storeCorrectionMode();
    QStringList addressRows() const;
    void chooseAddressPair(int row);

    // Calibration window.
    bool mayOpenCalibration();
    void storeFrequencyData();
    void storeUplinkCalibration();
    // Turns the passband offset into an uplink calibration of the main satellite.
    void correctActualDeviation();
    void restoreFrequencyData();

    // Shutdown steps 4, 5 and 7.
    void closeDown(tracker::QuitPath path);
    void catOffAtQuit();
    void closeCatLink();

private:
    void selectCurrentEntry();
    enum class Role { Receiver, Transmitter };
    std::unique_ptr<RadioDriver> makeDriver(CatLink &link, const RadioConfig &config, Role role);
    // Opens a port; a failure is told with the number of the port's role.
    bool openRole(CatLink &link, const LinkSettings &settings, int radioNumber,
                  const std::function<void()> &thenOnPort = {});
    void openRadio2(const LinkSettings &radio1Link);
    // The automatic RX/TX change: the two radios exchange their roles.
    void exchangeRoles();
    Brand uplinkBrand() const;
    bool radio2Ready() const;
    // A failure on radio 2's port is told once; radio 2 gets nothing more.
    template <typename Action> bool guarded2(Action action);
    // Runs action on the radio that transmits (radio 2 when configured);
    // false when nothing could be written.
    bool onUplinkRadio(const std::function<void(RadioDriver &)> &action);
    bool onToneRadio(const std::function<void(RadioDriver &)> &action);
    // The antenna switch on the DTR line of radio 2's port.
    void switchAntennas();
    // Single-receiver handling: off with a second radio.
    bool singleReceiverHandling() const;
    // The correction keys move the receive correction.
    bool correctionsOnTheReceiver() const;
    // Tone 1 on for a satellite with a tone (T2 returns to T1), off for one without.
    void assignTone();
    void primeRadio();
    bool readBack();
    bool readReceiveDial();
    // The FT-847's transmit dial; true while it moved.
    bool followTransmitDial(const QString &text, bool receiveMoved);
    void sendIfDue();
    void sendReceiveNow();
    SendRequest sides(bool singleReceiver);
    // Drops a side the radio's command cannot carry, telling the user once per entry.
    SendRequest carried(SendRequest request);
    // Sends and keeps what the radio took; false when a side was not taken.
    bool deliver(const SendRequest &request);
    void switchCatOn();
    void switchCatOff();
    void markLost();
    void resumeAfterDeviceReturn();
    template <typename Action> void guarded(Action action);
    // The RX/TX switch's own command (radio 2's when configured).
    void switchTransmit(bool transmit);
    void keyboardTransmit(bool transmit);
    bool keyboardPttSwitches() const;
    // Only while the port is open; a PTT off that could not be written is told.
    void keyboardPtt(bool transmit);
    void sendFrequenciesNow();
    QString satelliteName(int satellite) const;
    void reloadCorrectionMode();
    void refreshLabels();
    void drawFirstLine();
    void drawSecondLine();
    double atRadio(double kHz, double converterKHz) const;

    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    platform::Waiter &m_waiter;
    CatLink m_link;
    CatLink m_link2; // radio 2
    RadioConfig m_config;
    FrequencyTable m_table;
    ActiveFrequencies m_active;
    DopplerEngine m_engine;
    FrequencyPanel m_panel;
    std::unique_ptr<RadioDriver> m_driver;
    SecondRadio m_radio2;
    Radio2Controls m_radio2Controls;
    std::optional<RadioRoles> m_roles; // with a second radio on the serial path
    std::unique_ptr<RadioDriver> m_driver2;
    bool m_radio2Lost = false;
    IcomDriver *m_icom = nullptr;
    CatServerDriver *m_catServer = nullptr;
    HamlibDriver *m_hamlib = nullptr;
    Macro m_catServerMacro;
    int m_satellite = 0;
    int m_calibrationSatellite = 0;
    bool m_startupComplete = false;
    bool m_lost = false;
    bool m_catOnWhenLost = false;
    bool m_deviceAway = false; // the CAT adapter was unplugged and is not back yet
    bool m_cw = false;
    ToneTable m_toneTable;
    SatelliteTones m_tones; // the main satellite's
    bool m_secondTone = false; // "T2"
    bool m_transmit = false;
    bool m_keyed = false; // the radio got a transmit command and no receive command since
    bool m_pttKeyed = false; // the same for the keyboard PTT
    bool m_notCarriedReported = false;
    int m_refusals = 0; // refused frequencies in a row
};

// Manual frequencies: 144000 ... < 146000, 430000 ... < 440000 or 1260000 ... < 1300000 kHz.
bool validManualFrequency(const QString &text, double &kHz);

} // namespace velkora::radio
