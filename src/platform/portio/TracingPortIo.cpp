/*
 * Forwards each port access to the wrapped device and logs it through line.
 */
#include "platform/portio/TracingPortIo.h"

namespace velkora::platform::portio {

namespace {

QString hex(unsigned value, int digits)
{
    return QString::number(value, 16).rightJustified(digits, '0');
}

} // namespace

void TracingPortIo::out(unsigned address, std::uint8_t byte)
{
    // The access runs first, so the logged rotor position is the one after it.
    m_device.out(address, byte);
    line("out", address, byte);
}

std::uint8_t TracingPortIo::in(unsigned address)
{
    const std::uint8_t byte = m_device.in(address);
    line("in", address, byte);
    return byte;
}

void TracingPortIo::line(const char *kind, unsigned address, std::uint8_t byte)
{
    // Address 0x378 prints as 0378, address 0x20 as 20, and byte 5 as 05.
    m_trace.line(QString("%1 %2 %3").arg(kind, hex(address, address > 0xFF ? 4 : 2), hex(byte, 2)));
    if (m_box)
        m_trace.line(QString("rotor %1 %2").arg(m_box->azimuth(), 0, 'f', 2).arg(m_box->elevation(), 0, 'f', 2));
}

} // namespace velkora::platform::portio
