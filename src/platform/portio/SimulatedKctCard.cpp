/*
 * Emulates a KCT card through PortIo. Each control-byte write at the base address moves the
 * simulated motors and adds its high nibble to a history of the last four writes. A read at base +
 * 1 uses up that history to decide whether it returns a reading.
 */
#include "platform/portio/SimulatedKctCard.h"

#include <cmath>

namespace velkora::platform::portio {

namespace {

const std::deque<std::uint8_t> kElevationSequence{0, 32, 48, 0};
const std::deque<std::uint8_t> kAzimuthSequence{64, 96, 144, 64};
constexpr std::uint8_t kMotionBits = 0x0F;

std::uint8_t reading(double angle, double range)
{
    // Angle 0 reads 5, the full range reads 250, and half the range reads 5 + lround(122.5) = 128.
    return static_cast<std::uint8_t>(5 + std::lround(245 * angle / range));
}

} // namespace

bool SimulatedKctCard::open(unsigned base, unsigned, QString &)
{
    m_base = base;
    return true;
}

void SimulatedKctCard::out(unsigned address, std::uint8_t byte)
{
    if (address == m_base) {
        m_control = byte;
        const std::uint8_t motion = byte & kMotionBits;
        // Both directions at once: the relays cancel out.
        m_box.setElevationMotor(int((motion & 1) != 0) - int((motion & 2) != 0));
        m_box.setAzimuthMotor(int((motion & 4) != 0) - int((motion & 8) != 0));
        m_conversion.push_back(byte & ~kMotionBits);
        if (m_conversion.size() > 4)
            m_conversion.pop_front();
    } else if (address == m_base + 2) {
        m_portA.append(char(byte));
    } else if (address == m_base + 3) {
        m_portB.append(char(byte));
    }
}

std::uint8_t SimulatedKctCard::in(unsigned address)
{
    if (address != m_base + 1)
        return 0xFF;
    // Taking the history empties it, so each reading needs a fresh run of four control writes.
    const std::deque<std::uint8_t> sequence = std::exchange(m_conversion, {});
    if (sequence == kElevationSequence)
        return reading(m_box.elevation(), SimulatedRotorBox::kElevationRange);
    if (sequence == kAzimuthSequence)
        return reading(m_box.azimuth(), m_box.azimuthRange());
    return 0xFF;
}

} // namespace velkora::platform::portio
