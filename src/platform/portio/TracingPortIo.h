#pragma once
// Writes every port access to a trace file: "<ms> out <address> <byte>",
// "<ms> in <address> <byte>" (lower-case hex, two digits per byte), and with
// a simulated box "<ms> rotor <azimuth> <elevation>" after every access.

#include "platform/SimulatedRotorBox.h"
#include "platform/TraceFile.h"
#include "platform/portio/PortIo.h"

namespace velkora::platform::portio {

class TracingPortIo : public PortIo {
public:
    TracingPortIo(PortIo &device, TraceFile &trace, SimulatedRotorBox *box)
        : m_device(device), m_trace(trace), m_box(box)
    {
    }
    bool open(unsigned base, unsigned count, QString &why) override { return m_device.open(base, count, why); }
    void out(unsigned address, std::uint8_t byte) override;
    std::uint8_t in(unsigned address) override;

private:
    void line(const char *kind, unsigned address, std::uint8_t byte);

    PortIo &m_device;
    TraceFile &m_trace;
    SimulatedRotorBox *m_box;
};

} // namespace velkora::platform::portio
