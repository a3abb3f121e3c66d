/*
 * Checks converted elements and propagated states against the limits of PhysicalBounds.h, refusing
 * any non-finite value before the ranges are tested.
 */
#include "orbit/PhysicalBounds.h"

#include <cmath>
#include <initializer_list>

namespace velkora::orbit {

namespace {

bool allFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

double magnitude(const Vector &v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

} // namespace

bool elementsArePhysical(const ElementSet &set)
{
    // The finiteness test also covers fields that have no range of their own, such as bstar and
    // the mean-motion derivatives.
    if (!allFinite({set.epochJD, set.ndot2, set.nddot6, set.bstar, set.inclination, set.raan, set.eccentricity,
                    set.argPerigee, set.meanAnomaly, set.meanMotion, set.meanMotionRevPerDay}))
        return false;
    return set.epochJD >= kMinEpochJD && set.epochJD < kMaxEpochJD && set.meanMotionRevPerDay > 0 &&
           set.meanMotionRevPerDay <= kMaxMeanMotionRevPerDay &&
           set.eccentricity >= 0 && set.eccentricity < 1;
}

bool stateIsPhysical(const Vector &position, const Vector &velocity)
{
    if (!allFinite({position.x, position.y, position.z, velocity.x, velocity.y, velocity.z}))
        return false;
    // Computed from x, y and z; the w component is not read.
    const double radius = magnitude(position);
    // Example: a radius of 6000 km is below kMinOrbitRadiusKm, so the satellite counts as having
    // come down.
    return radius >= kMinOrbitRadiusKm && radius <= kMaxOrbitRadiusKm && magnitude(velocity) <= kMaxSpeedKmPerSecond;
}

} // namespace velkora::orbit
