/*
 * Forwards the tracker's start-up, tick, switch and quit calls to the radio parts. Most
 * state-changing calls are wrapped in `act`, so the frequency panel is published once after each.
 * The member initialiser list hands each part references to parts declared before it in the class,
 * so each reference points to an already constructed object; reordering the member declarations
 * would break that. The quit calls `closeDown` and `closeCatLink` run outside `act` and publish
 * nothing.
 */
#include "radio/RadioStation.h"

#include "radio/RadioTexts.h"

#include <QFileInfo>

namespace velkora::radio {

RadioStation::RadioStation(tracker::TrackerSession &session, platform::DialogService &dialogs,
                           platform::Waiter &waiter)
    : m_session(session), m_dialogs(dialogs), m_ports(session, dialogs, waiter, m_files),
      m_selection(session, m_files.table), m_tones(session, m_ports, m_files.tones),
      m_transmit(session, dialogs, m_ports), m_tuning(session, dialogs, m_ports, m_selection, m_tones, m_transmit),
      m_catTuning(session, dialogs, m_tuning, m_selection, m_ports),
      m_correctionMode(session.folders.dataFolder, m_tuning, m_ports),
      m_frequencyStore(session.folders.dataFolder, dialogs, m_tuning, m_selection)
{
    // When radio 1's port comes back, tuning resumes according to whether CAT was on before, and
    // the panel is then published.
    m_ports.setReturnHandler([this](bool catWasOn) { act([&] { m_tuning.resumeAfterReturn(catWasOn); }); });
}

template <typename Action> void RadioStation::act(Action action)
{
    // Publishing after the action means several changes made inside one action produce a single
    // panel write.
    action();
    m_tuning.publishPanel();
}

std::vector<RadioSettingsFile> RadioStation::settingsReaders()
{
    std::vector<RadioSettingsFile> files = m_files.readers(m_session, m_dialogs);
    // Each reader is wrapped so that, after its own read, the tuning is restarted from all files
    // read so far. Every file read therefore triggers `startFrom`.
    for (RadioSettingsFile &file : files) {
        // The tuning takes up the intervals and the correction mode as they are read.
        file.read = [this, read = std::move(file.read)](const QString &path) {
            read(path);
            act([this] { m_tuning.startFrom(m_files); });
        };
    }
    return files;
}

void RadioStation::installReaders(tracker::Startup &startup)
{
    for (RadioSettingsFile &file : settingsReaders()) {
        // Steps are matched by file name without its directory. A reader with no matching step is
        // dropped.
        if (tracker::SettingsStep *step = startup.step(QFileInfo(file.fileName).fileName()))
            step->read = std::move(file.read);
    }
}

void RadioStation::announceCatAtStart()
{
    // The same sequences as a click on "C", so every brand is primed alike.
    act([this] {
        if (catOn())
            m_tuning.switchCatOn();
        else
            m_tuning.switchCatOff();
    });
}

void RadioStation::reloadFrequencyTable()
{
    // The table is replaced even when no satellite is prepared yet. In that case the function
    // returns without acting or publishing the panel.
    m_files.table = FrequencyTable::load(m_session.folders.dataFolder + kDopplerFile);
    if (!m_selection.prepared())
        return;
    act([this] {
        // A main satellite whose entry was found keeps it by its offset into the new table;
        // otherwise the satellite is prepared again from the table.
        if (active().found)
            m_tuning.chooseEntry(active().entryOffset);
        else
            m_tuning.prepareMainSatellite(m_selection.satellite());
    });
}

void RadioStation::prepareMainSatellite(int satellite)
{
    act([&] { m_tuning.prepareMainSatellite(satellite); });
}

void RadioStation::computeDoppler(const tracker::TrackState &state)
{
    act([&] { m_tuning.computeDoppler(state.rangeRate); });
}

void RadioStation::tuneRadio(bool displayArmed)
{
    // Two actions: the second line shows the tick as computed, before the
    // radio's dial is read back and moves the tuning.
    act([&] { m_tuning.showTick(displayArmed); });
    if (displayArmed)
        act([this] { m_tuning.tuneRadio(); });
}

void RadioStation::showFrequencies(const tracker::TrackState &state)
{
    act([&] { m_tuning.showFrequencies(state.rangeRate); });
}

void RadioStation::blankFrequencyLines()
{
    act([this] { m_tuning.blankFrequencyLines(); });
}

void RadioStation::toggleCat()
{
    // With radio 1 lost, only a message is shown: `kRadioAway` while the device is away, otherwise
    // `kRadioLost`. The CAT state is not touched.
    if (m_ports.lost()) {
        m_dialogs.inform(m_ports.deviceAway() ? texts::kRadioAway : texts::kRadioLost);
        return;
    }
    act([this] {
        if (catOn())
            m_tuning.switchCatOff();
        else
            m_tuning.switchCatOn();
    });
}

void RadioStation::togglePassbandTuning()
{
    act([this] { m_tuning.togglePassbandTuning(); });
}

void RadioStation::toggleCw()
{
    act([this] { m_tuning.toggleCw(); });
}

void RadioStation::satelliteModeOff()
{
    act([this] {
        m_tuning.switchCatOff();
        // The radio's satellite-mode-off command goes out only when a driver exists and the port
        // is open; CAT is switched off in every case.
        if (RadioDriver *radio = m_ports.driver(); radio && m_ports.portOpen())
            m_ports.runOnRadio1([radio] { radio->satelliteModeOff(); });
    });
}

void RadioStation::setTransmit(bool transmit)
{
    // The transmit switch gets a callback so that it can make the tuning send the frequencies at
    // once.
    act([&] { m_transmit.set(transmit, [this] { m_tuning.sendFrequenciesNow(); }); });
}

void RadioStation::toggleKeyboardTransmit()
{
    // The space bar toggles by passing the opposite of the current transmit state.
    act([this] { m_transmit.keyboardTransmit(!m_transmit.on(), [this] { m_tuning.sendFrequenciesNow(); }); });
}

void RadioStation::stepPassband(int deltaHz)
{
    act([&] { m_tuning.stepPassband(deltaHz); });
}

void RadioStation::changeReceiveCorrection(int deltaHz)
{
    act([&] { m_tuning.changeReceiveCorrection(deltaHz); });
}

void RadioStation::changeCorrection(int deltaHz)
{
    act([&] { m_tuning.changeCorrection(deltaHz); });
}

void RadioStation::escapeKey()
{
    act([this] { m_tuning.escapeKey(); });
}

void RadioStation::closeDown(tracker::QuitPath path)
{
    RadioDriver *radio = m_ports.driver();
    // Only on an open serial port, with a driver, and with the radio not lost. `catOn` is read
    // inside the lambda, when it runs on radio 1.
    if (m_ports.serialPortOpen() && radio && !m_ports.lost())
        m_ports.runOnRadio1([this, radio, path] { radio->closeDown(path, catOn()); });
}

void RadioStation::catOffAtQuit()
{
    // Runs only with the serial port open and CAT on; the panel is then published once more.
    if (m_ports.serialPortOpen() && catOn())
        act([this] { m_tuning.switchCatOff(); });
}

} // namespace velkora::radio
