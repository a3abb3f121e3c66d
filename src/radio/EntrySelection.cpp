/*
 * Keeps the main satellite and which of its Doppler entries is active, copying the entry's
 * frequencies and modes into m_active through selectEntry and writing new nominal frequencies back
 * into the shared table. prepare resets the row offset, converters and CW, so the next select
 * takes the satellite's first entry. toggleCw puts CW in place of the modes and restores them from
 * the table entry at entryIndex.
 */
#include "radio/EntrySelection.h"

namespace velkora::radio {

void EntrySelection::prepare(int satellite)
{
    m_prepared = true;
    m_satellite = m_calibrationSatellite = satellite;
    // Offset 0 means the satellite's first entry; the converters are cleared so that a satellite
    // with no usable entry does not keep the previous one's.
    m_active.entryOffset = 0;
    m_active.downlinkConverterKHz = m_active.uplinkConverterKHz = 0;
    m_cw = false;
}

void EntrySelection::select() { selectEntry(m_table, satelliteName(), m_active); }

QString EntrySelection::satelliteName() const
{
    // Element numbers start at 1; out of range gives an empty name, which selectEntry treats as no
    // entry.
    if (m_satellite < 1 || m_satellite > m_session.elements.count())
        return {};
    return QString::fromLatin1(m_session.elements.at(m_satellite).name.c_str());
}

QStringList EntrySelection::rows() const { return m_table.rowsFor(satelliteName()); }

bool EntrySelection::toggleCw()
{
    // With an FM-class downlink, CW cannot be switched on, but it can still be switched off once
    // on.
    if (!m_active.found || (isFmClass(m_active.downlinkMode) && !m_cw))
        return false;
    m_cw = !m_cw;
    if (m_cw) {
        m_active.downlinkMode = m_active.uplinkMode = "CW";
    } else {
        // Modes come back from the file's entry, not from modes adopted from the radio.
        const FrequencyEntry &entry = m_table.at(m_active.entryIndex);
        m_active.downlinkMode = entry.downlinkMode;
        m_active.uplinkMode = entry.uplinkMode;
    }
    return true;
}

void EntrySelection::adoptModes(const QString &downlink, const QString &uplink, bool cw)
{
    m_active.downlinkMode = downlink;
    m_active.uplinkMode = uplink;
    m_cw = cw;
}

void EntrySelection::setEntryFrequencies(double downlinkKHz, double uplinkKHz)
{
    // Both the table and the active copy change, so a later select of this entry keeps the new
    // values.
    m_table.at(m_active.entryIndex).downlinkKHz = m_active.downlinkKHz = downlinkKHz;
    setEntryUplink(uplinkKHz);
}

void EntrySelection::setEntryUplink(double uplinkKHz)
{
    m_table.at(m_active.entryIndex).uplinkKHz = m_active.uplinkKHz = uplinkKHz;
}

} // namespace velkora::radio
