#pragma once
// The port access that KCT/Device.SQF chooses: the machine's I/O ports, or a
// simulated KCT card with its rotor box; traced when the file names a trace
// file.

#include "platform/DeviceChoice.h"
#include "platform/SimulatedRotorBox.h"
#include "platform/TraceFile.h"
#include "platform/portio/PortIo.h"

#include <memory>

namespace velkora::platform::portio {

class SimulatedKctCard;

class PortIoBackend {
public:
    PortIoBackend(const DeviceChoice &choice, double azimuthRange, const ElapsedClock &clock);
    ~PortIoBackend();

    PortIo &device() { return *m_front; }
    // The simulated card; none for the real ports.
    SimulatedKctCard *card() { return m_card; }

private:
    std::unique_ptr<SimulatedRotorBox> m_box;
    std::unique_ptr<PortIo> m_device;
    SimulatedKctCard *m_card = nullptr;
    TraceFile m_trace;
    std::unique_ptr<PortIo> m_tracing;
    PortIo *m_front;
};

} // namespace velkora::platform::portio
