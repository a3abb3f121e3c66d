/*
 * Turns the settings' site into a Station in radians and kilometres, and places that station in
 * the propagators' inertial frame. stationFromSite validates the site and normalises it.
 * stationVectors turns the station to the sidereal angle plus its longitude on the Earth
 * ellipsoid.
 */
#include "orbit/ObserverSite.h"

#include "orbit/EarthModel.h"
#include "orbit/ElementFields.h"
#include "orbit/OrbitTime.h"

#include <cmath>

namespace velkora::orbit {

std::optional<Station> stationFromSite(const ObserverSite &site)
{
    // The height was typed under whatever locale the user had.
    std::string height(trimBlanks(site.height));
    // With the comma swapped, "12,5" reads as 12.5 metres.
    for (char &c : height)
        if (c == ',')
            c = '.';
    const std::optional<double> metres = parseReal(height);
    if (!metres || !std::isfinite(site.latitude) || std::fabs(site.latitude) > 90
        || !std::isfinite(site.longitude) || std::fabs(site.longitude) > 360)
        return std::nullopt;
    // A longitude of 350 becomes -10, and modulus then maps it to 350 degrees, so the stored value
    // lies in 0..2 pi.
    const double longitude = site.longitude > 180 ? site.longitude - 360 : site.longitude;
    return Station{site.latitude * kPi / 180, modulus(longitude, 360) * kPi / 180, *metres * 0.001};
}

StateVectors stationVectors(const Station &station, double jd)
{
    const double theta = reduceTwoPi(siderealTime(jd) + station.longitude);
    const double sinLat = std::sin(station.latitude);
    // This is the ellipsoid's radius factor at this geodetic latitude; it scales both the distance
    // from the axis and the polar coordinate.
    const double c = 1 / std::sqrt(1 - kEccentricitySquared * sinLat * sinLat);
    const double axisDistance = (kEarthRadiusKm * c + station.height) * std::cos(station.latitude);

    StateVectors v;
    v.position = {axisDistance * std::cos(theta), axisDistance * std::sin(theta),
                  (kEarthRadiusKm * c * kOneMinusFlattening * kOneMinusFlattening + station.height) * sinLat};
    // The velocity is the Earth's rotation crossed with the position, a rotation about z, so its z
    // part is zero.
    v.velocity = {-kEarthRotationRadPerSecond * v.position.y, kEarthRotationRadPerSecond * v.position.x, 0};
    setMagnitude(v.position);
    setMagnitude(v.velocity);
    return v;
}

} // namespace velkora::orbit
