#pragma once
// The main satellite and which of its Doppler.SQF entries is active: the
// entry's frequencies and modes (CW in place of them while "CW" is on), and
// the satellite whose uplink calibration the CAT dialog changes.

#include "radio/FrequencyData.h"
#include "tracker/TrackerSession.h"

#include <QString>
#include <QStringList>

namespace velkora::radio {

class EntrySelection {
public:
    EntrySelection(const tracker::TrackerSession &session, FrequencyTable &table) : m_session(session), m_table(table) {}

    // A new main satellite: its first entry is to be selected, without the
    // converters of the previous one, and CW off.
    void prepare(int satellite);
    // A main satellite has been prepared: start-up is over for the radio.
    bool prepared() const { return m_prepared; }
    // The entry the given number of rows after the satellite's first one is to be selected.
    void chooseRow(int row) { m_active.entryOffset = row; }
    // Selects the entry chosen; active().found tells whether there is one.
    void select();

    int satellite() const { return m_satellite; }
    QString satelliteName() const;
    const ActiveFrequencies &active() const { return m_active; }
    ActiveFrequencies &active() { return m_active; }
    // The satellite's entries as the CAT dialog lists them.
    QStringList rows() const;
    // An uplink the radio is to be tuned to ("Receive only" in the options tunes none).
    bool hasUplink() const { return m_active.uplinkKHz != 0 && !m_session.advancedOptions.receiveOnlyCat; }

    // The CAT dialog's calibration applies to the main satellite of the moment it opened.
    int calibrationSatellite() const { return m_calibrationSatellite; }
    void calibrateMainSatellite() { m_calibrationSatellite = m_satellite; }

    // "CW": both modes CW, or back to the entry's; false when the switch does not apply.
    bool toggleCw();
    bool cwOn() const { return m_cw; }
    // Modes the radio reported in place of the entry's.
    void adoptModes(const QString &downlink, const QString &uplink, bool cw);

    // New nominal frequencies, put into the table's entry too.
    void setEntryFrequencies(double downlinkKHz, double uplinkKHz);
    void setEntryUplink(double uplinkKHz);

private:
    const tracker::TrackerSession &m_session;
    FrequencyTable &m_table;
    ActiveFrequencies m_active;
    int m_satellite = 0;
    int m_calibrationSatellite = 0;
    bool m_prepared = false;
    bool m_cw = false;
};

} // namespace velkora::radio
