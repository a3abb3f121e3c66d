#pragma once
// The LabJack that Device.SQF chooses: the U3 on USB, or the simulated U3
// with its rotor box; traced when the file names a trace file.

#include "platform/DeviceChoice.h"
#include "platform/SimulatedRotorBox.h"
#include "platform/TraceFile.h"
#include "platform/labjack/LabJack.h"

#include <memory>

namespace velkora::platform::labjack {

class SimulatedU3;

class LabJackBackend {
public:
    // azimuthRange: 450 for the 450-degree rotor, else 360 (the simulated box's scale).
    LabJackBackend(const DeviceChoice &choice, double azimuthRange, const ElapsedClock &clock);
    ~LabJackBackend();

    LabJack &device() { return *m_front; }
    // The simulated box; none for the real device.
    SimulatedRotorBox *box() { return m_box.get(); }

private:
    std::unique_ptr<SimulatedRotorBox> m_box;
    std::unique_ptr<LabJack> m_device;
    TraceFile m_trace;
    std::unique_ptr<LabJack> m_tracing;
    LabJack *m_front;
};

} // namespace velkora::platform::labjack
