#pragma once
// Constants of the four orbit models (WGS-72 values). Distances are in earth
// radii and times in minutes inside the models.

#include <cmath>

namespace velkora::orbit {

inline constexpr double kEarthRadiusKm = 6378.135;
inline constexpr double kMinutesPerDay = 1440;
inline constexpr double kSecondsPerDay = 86400;

// sqrt(GM) in earth radii^1.5 per minute; GM is held only as 3600 * GM (km^3/s^2).
inline const double kXke =
    std::sqrt(1434962880.0 / (kEarthRadiusKm * kEarthRadiusKm * kEarthRadiusKm));

inline constexpr double kCk2 = 5.413079e-4;          // J2 / 2
inline constexpr double kCk4 = 6.2098875e-7;         // -3 J4 / 8
inline constexpr double kA3ovk2 = 0.004690140306468832; // -J3 / (J2 / 2)

// Density function: s and (q0 - s)^4, both in earth radii.
inline constexpr double kS = 1.0122292801892716;
inline constexpr double kQ0MinusSRatio = 42 / kEarthRadiusKm;
inline constexpr double kQoms2t =
    kQ0MinusSRatio * kQ0MinusSRatio * kQ0MinusSRatio * kQ0MinusSRatio;

inline constexpr double kSgp8ReferenceDensity = 0.15696615;

inline constexpr double kTwoThirds = 2.0 / 3.0;

// x^(2/3), the semi-major axis from a mean motion: (kXke / n)^(2/3).
inline double twoThirdsPower(double x)
{
    return std::cbrt(x * x);
}

// Kepler's equation: at most this many steps, stopping once a step is this small.
inline constexpr int kKeplerMaxSteps = 10;
inline constexpr double kKeplerTolerance = 1e-6;

} // namespace velkora::orbit
