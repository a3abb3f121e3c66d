#pragma once
// What the station sees of a satellite.

#include "orbit/ObserverSite.h"

#include <optional>

namespace velkora::orbit {

struct LookAngles {
    double azimuth = 0;         // radians 0..2 pi, north 0, east pi/2
    double elevation = 0;       // radians, refracted where that lifts it to the horizon or above
    double range = 0;           // km
    double rangeRate = 0;       // km/s, positive when the distance grows
    double siderealAngle = 0;   // the station's local sidereal angle, radians
};

// Satellite position (km) and velocity (km/s) in the propagators' frame at a
// UTC Julian date. No result for a satellite at the station or non-finite input.
std::optional<LookAngles> lookAngles(const Station &station, const Vector &position, const Vector &velocity,
                                     double jd);

// Atmospheric refraction applied to a geometric elevation (radians). The
// correction is only taken when the result is not below the horizon.
double refractedElevation(double elevation);

} // namespace velkora::orbit
