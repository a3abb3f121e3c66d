/*
 * Turns the main satellite's position into rotor targets that are sent through commandAngles to
 * the sink. Interval mode pairs intervalTick, which says when a step is due, with intervalStep.
 * Position-change mode sends from positionChangeStep only after the satellite has moved past a
 * threshold. Park, sendFixed and the correction steps reuse the held target.
 */
#include "rotor/RotorSteering.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velkora::rotor {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kPrePositionDays = 900 / kSecondsPerDay; // a rising satellite is met 15 minutes early

double sign(double d)
{
    return d >= 0 ? 1 : -1;
}

} // namespace

RotorSteering::RotorSteering(RotorSettings &settings, Sink sink) : m_settings(settings), m_sink(std::move(sink)) {}

bool RotorSteering::intervalTick(double trackerTime, int tickIntervalMs, bool rotorSwitchOn)
{
    // Due by time: once the tracker passes the due time, the counter restarts and the next due
    // time is set one update interval ahead, counted in days.
    if (trackerTime > m_nextDueTime) {
        m_tickCounter = 0;
        m_nextDueTime = trackerTime + m_settings.updateInterval / kSecondsPerDay;
    }
    ++m_tickCounter;
    const bool due = m_tickCounter == 1 && rotorSwitchOn;
    // Also due by ticks: 10 s at 500 ms ticks gives 20, so a counter past 20 restarts and the next
    // tick is due again.
    const double intervalTicks = m_settings.updateInterval * (1000.0 / tickIntervalMs);
    if (m_tickCounter > intervalTicks)
        m_tickCounter = 0;
    return due;
}

bool RotorSteering::parkOrStopBelowMinimum(const SteeringInput &input)
{
    const bool below = input.position.elevation < input.minimumElevation;
    // m_parked limits the park to once for each stay below the minimum elevation.
    if (below && m_settings.autoPark && !m_parked) {
        park();
        m_parked = true;
    }
    return below;
}

void RotorSteering::intervalStep(const SteeringInput &input)
{
    if (parkOrStopBelowMinimum(input))
        return;
    m_parked = false;
    // Below the horizon, a target is sent only when the next AOS is at most 15 minutes away.
    if (input.position.elevation < 0 && input.nextAosTime - input.trackerTime > kPrePositionDays)
        return;
    m_target = input.position;
    sendTarget();
}

double RotorSteering::azimuthThreshold(double elevation) const
{
    if (m_settings.rule == AzimuthRule::Constant)
        return m_settings.minimumChange;
    // Elevation is capped at 89 degrees so the cosine never reaches zero; a change of 2 at 60
    // degrees gives a threshold of 4.
    const double e = std::min(elevation, 89.0);
    return m_settings.minimumChange / std::cos(e * std::numbers::pi / 180);
}

void RotorSteering::positionChangeStep(const SteeringInput &input)
{
    if (parkOrStopBelowMinimum(input) || input.losMark)
        return;
    m_parked = false;

    const double azimuth = input.position.azimuth;
    const double elevation = input.position.elevation;
    if (m_tickCounter <= 0) {
        m_target = input.position;
        m_lastSentAzimuth = azimuth;
        m_lastSentElevation = elevation;
        sendTarget();
        m_tickCounter = 1;
        return;
    }

    bool moved = false;
    const double dElevation = elevation - m_lastSentElevation;
    if (std::abs(dElevation) > m_settings.minimumChange) {
        // The target leads by half the threshold in the direction of motion, while the reference
        // takes the real position: with a minimum change of 2, last sent 10 and now 12.5, the
        // target is 13.
        m_target.elevation = elevation + sign(dElevation) * m_settings.minimumChange / 2;
        m_lastSentElevation = elevation;
        moved = true;
    }
    const double threshold = azimuthThreshold(elevation);
    const double dAzimuth = azimuth - m_lastSentAzimuth;
    if (std::abs(dAzimuth) > threshold) {
        // From 359 to 1 the difference is -358, so the lead turns positive.
        double s = sign(dAzimuth);
        if (dAzimuth > 180 || dAzimuth < -180)
            s = -s; // the shorter way across north
        m_target.azimuth = azimuth + s * threshold / 2;
        m_lastSentAzimuth = azimuth;
        moved = true;
    }
    if (moved)
        sendTarget();
}

void RotorSteering::sendTarget()
{
    if (m_secondInstance)
        return;
    const CommandAngles angles = commandAngles(m_target, m_settings, m_plan);
    // The label turns yellow when the angles come out flipped, even if nothing is handed on.
    m_labelColour = angles.flipped ? RotorLabelColour::Yellow : RotorLabelColour::Normal;
    if (m_serverInUse && m_sink)
        m_sink(angles.azimuth, angles.elevation);
}

void RotorSteering::sendWithoutFlip()
{
    const bool flip = m_plan.flip;
    m_plan.flip = false;
    sendTarget();
    m_labelColour = RotorLabelColour::Normal;
    m_plan.flip = flip;
}

void RotorSteering::park()
{
    m_target = {static_cast<double>(m_settings.parkAzimuth), static_cast<double>(m_settings.parkElevation)};
    sendWithoutFlip();
    // The held target keeps the park azimuth at elevation 0, and a later correction step resends
    // that.
    m_target.elevation = 0;
}

void RotorSteering::sendFixed(const RotorTarget &target)
{
    m_target = target;
    sendWithoutFlip();
}

void RotorSteering::adjustElevationCorrection(double step)
{
    m_settings.elevationCorrection += step;
    sendTarget();
}

void RotorSteering::adjustAzimuthCorrection(double step)
{
    m_settings.azimuthCorrection += step;
    sendTarget();
}

} // namespace velkora::rotor
