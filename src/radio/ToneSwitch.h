#pragma once
// The "T" switch: the main satellite's sub-audible tones on the radio that
// transmits, never through the CAT server.

#include "radio/RadioPorts.h"
#include "radio/SubTones.h"

#include "tracker/TrackerSession.h"

namespace velkora::radio {

class ToneSwitch {
public:
    ToneSwitch(tracker::TrackerSession &session, RadioPorts &ports, const ToneTable &table)
        : m_session(session), m_ports(ports), m_table(table)
    {
    }

    // The tones of a new main satellite (T2 returns to T1).
    void selectSatellite(const QString &name);
    // Tone 1 on for a satellite with a tone (T2 returns to T1), off for one
    // without: the last step of priming, since a mode change may clear the
    // radio's tone setting.
    void assign();
    // T0, T1, T2 (two-tone satellites only), T0.
    void step();
    // At quit: tone off on an open port with CAT on.
    void offAtQuit();
    // T0, T1, or T2 for the second tone of a two-tone satellite.
    QString label() const;

private:
    void backToFirstTone();
    bool onToneRadio(const std::function<void(RadioDriver &)> &action);

    tracker::TrackerSession &m_session;
    RadioPorts &m_ports;
    const ToneTable &m_table;
    SatelliteTones m_tones; // the main satellite's
    bool m_secondTone = false; // "T2"
};

} // namespace velkora::radio
