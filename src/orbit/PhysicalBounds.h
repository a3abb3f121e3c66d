#pragma once
// What an orbit of an earth satellite can physically be. A damaged element
// line can still parse into numbers (fields shifted by lost characters); the
// models then compute positions far outside any orbit, which must count as
// failures rather than be shown.

#include "orbit/ElementSet.h"
#include "orbit/OrbitMath.h"

namespace velkora::orbit {

// Fastest mean motion of any orbit above the ground (about 17 rev/day) with room.
inline constexpr double kMaxMeanMotionRevPerDay = 20.0;
// Farther than any earth orbit that the models serve (five times the moon's distance).
inline constexpr double kMaxOrbitRadiusKm = 2.0e6;
// Below the earth's polar radius: the satellite has come down.
inline constexpr double kMinOrbitRadiusKm = 6300.0;
// Beyond escape speed at the earth's surface with room.
inline constexpr double kMaxSpeedKmPerSecond = 20.0;

// Epochs (Julian dates) that two-digit element years can name, 1900 to 2099
// with room: a free-form epoch field can read as any number.
inline constexpr double kMinEpochJD = 2415020.5;
inline constexpr double kMaxEpochJD = 2488069.5;

// Converted elements that describe an earth orbit: finite, an epoch within
// [kMinEpochJD, kMaxEpochJD), a mean motion above 0 and at most
// kMaxMeanMotionRevPerDay, eccentricity in [0, 1).
bool elementsArePhysical(const ElementSet &set);

// A propagated position (km) and velocity (km/s) that an earth satellite can have.
bool stateIsPhysical(const Vector &position, const Vector &velocity);

} // namespace velkora::orbit
