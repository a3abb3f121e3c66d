#pragma once
// A KCT card in a simulation: the control byte at the base address drives a
// simulated rotor box (1 up, 2 down, 4 right, 8 left); base + 1 answers with
// the elevation or azimuth reading only right after the card's exact
// conversion sequence, and with 0xFF otherwise, so a wrong write order shows;
// readings are 5 + round(245 x azimuth / range) and 5 + round(245 x elevation
// / 180). The bytes written to the serial data registers (base + 2 for port
// A, base + 3 for port B) are kept.

#include "platform/SimulatedRotorBox.h"
#include "platform/portio/PortIo.h"

#include <QByteArray>

#include <deque>

namespace velkora::platform::portio {

class SimulatedKctCard : public PortIo {
public:
    explicit SimulatedKctCard(SimulatedRotorBox &box) : m_box(box) {}

    bool open(unsigned base, unsigned count, QString &why) override;
    void out(unsigned address, std::uint8_t byte) override;
    std::uint8_t in(unsigned address) override;

    const QByteArray &portA() const { return m_portA; }
    const QByteArray &portB() const { return m_portB; }
    std::uint8_t control() const { return m_control; }

private:
    SimulatedRotorBox &m_box;
    unsigned m_base = 0;
    std::uint8_t m_control = 0;
    std::deque<std::uint8_t> m_conversion; // the high bits of the last control bytes
    QByteArray m_portA;
    QByteArray m_portB;
};

} // namespace velkora::platform::portio
