#pragma once
// Which of two radios receives and which transmits. At start the radio of
// TRX.SQF receives on radio 1's port and the radio of TRX_Semi.SQF transmits
// on radio 2's; with the automatic RX/TX change a "UV" satellite exchanges
// them and a "VU" satellite gives them back. A radio takes its brand, its
// device and its whole link (baud rate, stop bits, RTS and DTR) to the port
// of its new role, so a TS-790 or FT-736R keeps its 2 stop bits.

#include "radio/CatLink.h"
#include "radio/FrequencyData.h"
#include "radio/RadioConfig.h"

namespace velkora::radio {

// A radio and the link of the port it was first opened on (port number 0: none).
struct RadioOnPort {
    RadioConfig config;
    LinkSettings link;
};

class RadioRoles {
public:
    RadioRoles(RadioOnPort first, RadioOnPort second) : m_first(std::move(first)), m_second(std::move(second)) {}

    // The arrangement in force is not the one the band asks for.
    bool changeFor(BandConfig band) const { return (band == BandConfig::UV) != m_exchanged; }
    void exchange() { m_exchanged = !m_exchanged; }

    const RadioOnPort &receiver() const { return m_exchanged ? m_second : m_first; }
    const RadioOnPort &transmitter() const { return m_exchanged ? m_first : m_second; }

private:
    RadioOnPort m_first, m_second;
    bool m_exchanged = false;
};

} // namespace velkora::radio
