#pragma once
// The RX/TX switch and the keyboard PTT: the transmit and receive commands,
// and the warning when a keyed radio may not have got its receive command.

#include "radio/RadioPorts.h"

#include "platform/DialogService.h"
#include "tracker/TrackerSession.h"

#include <functional>

namespace velkora::radio {

class TransmitSwitch {
public:
    // Sends the corrected frequencies at once, as a tuning step would.
    using SendFrequencies = std::function<void()>;

    TransmitSwitch(tracker::TrackerSession &session, platform::DialogService &dialogs, RadioPorts &ports)
        : m_session(session), m_dialogs(dialogs), m_ports(ports)
    {
    }

    // The RX/TX switch; the command goes out only on an open radio-1 port.
    // Where the space bar transmits, a radio with a keyboard PTT is switched
    // by the space bar's step, to receive after its receive command.
    void set(bool transmit, const SendFrequencies &send);
    // The space bar of an edition that transmits on it: to transmit, the
    // corrected frequencies at once and then the keyboard PTT on; to
    // receive, the PTT off and then the frequencies.
    void keyboardTransmit(bool transmit, const SendFrequencies &send);
    bool on() const { return m_transmit; }
    // At quit: a radio the space bar left keyed gets its PTT off first, then
    // both radios the receive command whatever the switch shows.
    void release();

private:
    bool keyboardPttSwitches() const;
    // The RX/TX switch's own command (radio 2's when configured).
    void switchTransmit(bool transmit);
    // Only while the port is open; a PTT off that could not be written is told.
    void keyboardPtt(bool transmit);

    tracker::TrackerSession &m_session;
    platform::DialogService &m_dialogs;
    RadioPorts &m_ports;
    bool m_transmit = false;
    bool m_keyed = false;    // the radio got a transmit command and no receive command since
    bool m_pttKeyed = false; // the same for the keyboard PTT
};

} // namespace velkora::radio
