#pragma once
// What goes to which radio and when: the corrected frequencies at the radios'
// dials (converters taken off), the side a single-receiver radio takes on this
// send, the uplink to radio 2 when there is one, and what the radios took. A
// frequency a radio's command cannot carry is told once per entry; a run of
// refused frequencies ends CAT.

#include "radio/DopplerEngine.h"
#include "radio/EntrySelection.h"
#include "radio/RadioPorts.h"

#include "platform/DialogService.h"

namespace velkora::radio {

class FrequencySender {
public:
    FrequencySender(platform::DialogService &dialogs, RadioPorts &ports, const EntrySelection &selection,
                    DopplerEngine &engine);

    // A new entry: a frequency the radio cannot carry is told again.
    void entrySelected() { m_notCarriedReported = false; }
    // The radio is back after its link was lost.
    void resetRefusals() { m_refusals = 0; }
    // The tick's send, when the retune is due and no radio transmits; a
    // frequency not taken is sent again at the next tick.
    void sendIfDue();
    // The receive frequency alone, at once.
    void sendReceiveNow();

private:
    // A single-receiver radio gets the side that moves less only every few sends.
    SendRequest frequenciesToSend(bool singleReceiver);
    // Drops a frequency the radio's command cannot carry, telling the user once per entry.
    SendRequest frequenciesTheRadioCarries(SendRequest request);
    // Sends and keeps what the radios took; false when a frequency was not taken.
    bool deliver(const SendRequest &request);

    platform::DialogService &m_dialogs;
    RadioPorts &m_ports;
    const EntrySelection &m_selection;
    DopplerEngine &m_engine;
    bool m_notCarriedReported = false;
    int m_refusals = 0; // refused frequencies in a row
};

} // namespace velkora::radio
