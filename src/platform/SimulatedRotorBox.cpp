/*
 * Moves the axes lazily. Every position read or motor change first advances both axes by the time
 * since the last advance at the old motor settings, then applies the change.
 */
#include "platform/SimulatedRotorBox.h"

#include <algorithm>

namespace velkora::platform {

SimulatedRotorBox::SimulatedRotorBox(const RotorBoxSettings &settings, const ElapsedClock &clock)
    : m_settings(settings), m_clock(clock), m_lastMs(clock.elapsedMs()),
      m_azimuth(std::clamp(settings.startAzimuth, 0.0, settings.azimuthRange)),
      m_elevation(std::clamp(settings.startElevation, 0.0, kElevationRange))
{
}

void SimulatedRotorBox::advance()
{
    const qint64 now = m_clock.elapsedMs();
    const double seconds = (now - m_lastMs) / 1000.0;
    m_lastMs = now;
    // Each axis moves by motor times speed times elapsed seconds, held at the end stops: azimuth
    // 350, motor +1, speed 6 and 3 s give 368, held at 360. A stalled axis stays put while the
    // time is still used up.
    if (!m_settings.azimuthStalled)
        m_azimuth = std::clamp(m_azimuth + m_azimuthMotor * m_settings.azimuthSpeed * seconds, 0.0,
                               m_settings.azimuthRange);
    if (!m_settings.elevationStalled)
        m_elevation = std::clamp(m_elevation + m_elevationMotor * m_settings.elevationSpeed * seconds, 0.0,
                                 kElevationRange);
}

void SimulatedRotorBox::setAzimuthMotor(int direction)
{
    // Advancing first counts the time so far at the old direction, so the new direction applies
    // only from now.
    advance();
    m_azimuthMotor = direction;
}

void SimulatedRotorBox::setElevationMotor(int direction)
{
    advance();
    m_elevationMotor = direction;
}

double SimulatedRotorBox::azimuth()
{
    advance();
    return m_azimuth;
}

double SimulatedRotorBox::elevation()
{
    advance();
    return m_elevation;
}

} // namespace velkora::platform
