#include "orbit/LookAngles.h"

#include "orbit/OrbitTime.h"

#include <cmath>

namespace velkora::orbit {

namespace {

constexpr double kDegToRad = kPi / 180;
// Below this the correction formula breaks down (a pole at -5.11 degrees) and
// could never lift a satellite to the horizon anyway.
constexpr double kLowestRefractedElevationDeg = -5;

bool finite(const Vector &v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Azimuth from north of a direction with south and east components.
double azimuthOf(double south, double east)
{
    if (south == 0)
        return east > 0 ? kPi / 2 : (east < 0 ? 3 * kPi / 2 : 0);
    double azimuth = std::atan(-east / south);
    if (south > 0)
        azimuth += kPi;
    if (azimuth < 0)
        azimuth += kTwoPi;
    // A tiny negative angle plus 2 pi rounds to 2 pi itself: that is north.
    return azimuth < kTwoPi ? azimuth : 0;
}

} // namespace

double refractedElevation(double elevation)
{
    const double h = elevation / kDegToRad;
    if (!(h > kLowestRefractedElevationDeg))
        return elevation;
    const double correctionDeg = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * kDegToRad) / 60;
    const double corrected = elevation + correctionDeg * kDegToRad;
    return corrected >= 0 ? corrected : elevation;
}

std::optional<LookAngles> lookAngles(const Station &station, const Vector &position, const Vector &velocity,
                                     double jd)
{
    if (!finite(position) || !finite(velocity) || !std::isfinite(jd))
        return std::nullopt;
    const StateVectors site = stationVectors(station, jd);
    Vector r{position.x - site.position.x, position.y - site.position.y, position.z - site.position.z};
    const Vector rDot{velocity.x - site.velocity.x, velocity.y - site.velocity.y, velocity.z - site.velocity.z};
    setMagnitude(r);
    if (!(r.w > 0))
        return std::nullopt;

    const double theta = reduceTwoPi(siderealTime(jd) + station.longitude);
    const double sinLat = std::sin(station.latitude), cosLat = std::cos(station.latitude);
    const double sinTheta = std::sin(theta), cosTheta = std::cos(theta);
    const double south = sinLat * cosTheta * r.x + sinLat * sinTheta * r.y - cosLat * r.z;
    const double east = -sinTheta * r.x + cosTheta * r.y;
    const double zenith = cosLat * cosTheta * r.x + cosLat * sinTheta * r.y + sinLat * r.z;

    LookAngles look;
    look.azimuth = azimuthOf(south, east);
    look.elevation = refractedElevation(arcsin(zenith / r.w));
    look.range = r.w;
    look.rangeRate = dot(r, rDot) / r.w;
    look.siderealAngle = theta;
    return look;
}

} // namespace velkora::orbit
