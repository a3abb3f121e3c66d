#pragma once
// The earth as the station geometry sees it (WGS-72).

namespace velkora::orbit {

inline constexpr double kEarthRadiusKm = 6378.135;
inline constexpr double kOneMinusFlattening = 0.9966472205458325;
inline constexpr double kEccentricitySquared = 0.006694317778266722;
inline constexpr double kEarthRotationRadPerSecond = 7.292115855228083e-5;

} // namespace velkora::orbit
