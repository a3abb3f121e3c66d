/*
 * Implements the stall watch and the target check for servers that switch their motors.
 * restartIdleAxes runs before new motion, stalled runs once per motion tick, and remainingMotion
 * decides which motor bits stay set.
 */
#include "rotorservers/MotorMotion.h"

#include "rotorservers/MotionIcon.h"

#include <cstdlib>

namespace velkora::rotorservers {

void StallWatch::restartIdleAxes(int state, AxisReadings current)
{
    if (!(state & kElevationParts))
        m_elevation = {current.elevation, 0};
    if (!(state & kAzimuthParts))
        m_azimuth = {current.azimuth, 0};
}

bool StallWatch::stalled(bool moving, int reading, Progress &progress) const
{
    // An idle axis neither counts ticks nor resets its mark.
    if (!moving)
        return false;
    if (std::abs(reading - progress.mark) > m_noise)
        progress = {reading, 0};
    // Example with noise 2, limit 3 and mark 50: readings 50, 51, 52, 50 stay within 2, so the
    // fourth tick returns true. A reading of 53 would restart the count at 1.
    return ++progress.ticks > m_limit;
}

bool StallWatch::stalled(int state, AxisReadings current)
{
    // Both axes are counted on every tick; separate statements keep the azimuth from being skipped
    // once the elevation has stalled.
    const bool elevation = stalled(state & kElevationParts, current.elevation, m_elevation);
    const bool azimuth = stalled(state & kAzimuthParts, current.azimuth, m_azimuth);
    return elevation || azimuth;
}

int remainingMotion(int state, AxisReadings current, AxisReadings target)
{
    // For example, state kUp|kRight with elevation 30 at target 30 loses its up bit and returns
    // kRight.
    if ((state & kUp && current.elevation >= target.elevation) ||
        (state & kDown && target.elevation >= current.elevation))
        state &= ~kElevationParts;
    if ((state & kRight && current.azimuth >= target.azimuth) || (state & kLeft && target.azimuth >= current.azimuth))
        state &= ~kAzimuthParts;
    return state;
}

} // namespace velkora::rotorservers
