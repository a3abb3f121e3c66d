/*
 * Picks and owns the LabJack the rest of the program talks to: the U3 on USB, or a simulated U3
 * driving a simulated rotor box, in either case wrapped for tracing when a trace file is active.
 */
#include "platform/labjack/LabJackBackend.h"

#include "platform/labjack/SimulatedU3.h"
#include "platform/labjack/TracingLabJack.h"
#include "platform/labjack/UsbU3.h"

namespace velkora::platform::labjack {

namespace {

RotorBoxSettings withRange(RotorBoxSettings box, double azimuthRange)
{
    // Only the simulated box takes the range; the other box settings pass through as chosen.
    box.azimuthRange = azimuthRange;
    return box;
}

} // namespace

LabJackBackend::LabJackBackend(const DeviceChoice &choice, double azimuthRange, const ElapsedClock &clock)
    : m_trace(choice.traceFile, clock)
{
    if (choice.simulated) {
        m_box = std::make_unique<SimulatedRotorBox>(withRange(choice.box, azimuthRange), clock);
        m_device = std::make_unique<SimulatedU3>(*m_box, choice.readsFail);
    } else {
        m_device = std::make_unique<UsbU3>();
    }
    // device() hands out m_front, which is the tracing wrapper when there is one and the bare
    // device otherwise.
    m_front = m_device.get();
    if (m_trace.active()) {
        // For the real device m_box is null, so no rotor lines are traced.
        m_tracing = std::make_unique<TracingLabJack>(*m_device, m_trace, m_box.get());
        m_front = m_tracing.get();
    }
}

// Members go in reverse declaration order, so the tracing wrapper is destroyed before the trace
// file, device and box it refers to, and the simulated U3 before its box.
LabJackBackend::~LabJackBackend() = default;

} // namespace velkora::platform::labjack
