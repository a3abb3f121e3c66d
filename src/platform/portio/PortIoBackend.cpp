/*
 * Builds the port device the settings choose and owns it: a RawPortIo, or a SimulatedKctCard
 * driving a SimulatedRotorBox, wrapped in a TracingPortIo when tracing is on; device() returns the
 * outermost.
 */
#include "platform/portio/PortIoBackend.h"

#include "platform/portio/RawPortIo.h"
#include "platform/portio/SimulatedKctCard.h"
#include "platform/portio/TracingPortIo.h"

namespace velkora::platform::portio {

PortIoBackend::PortIoBackend(const DeviceChoice &choice, double azimuthRange, const ElapsedClock &clock)
    : m_trace(choice.traceFile, clock)
{
    if (choice.simulated) {
        RotorBoxSettings box = choice.box;
        // The caller's azimuth range replaces the one in the settings.
        box.azimuthRange = azimuthRange;
        m_box = std::make_unique<SimulatedRotorBox>(box, clock);
        // m_box is declared before m_device, so the card is destroyed before the box it refers to.
        auto card = std::make_unique<SimulatedKctCard>(*m_box);
        m_card = card.get();
        m_device = std::move(card);
    } else {
        m_device = std::make_unique<RawPortIo>();
    }
    m_front = m_device.get();
    if (m_trace.active()) {
        m_tracing = std::make_unique<TracingPortIo>(*m_device, m_trace, m_box.get());
        m_front = m_tracing.get();
    }
}

PortIoBackend::~PortIoBackend() = default;

} // namespace velkora::platform::portio
