#pragma once
// The point under a satellite and the circle of the earth it can see.

#include "orbit/OrbitMath.h"

#include <optional>

namespace velkora::orbit {

struct SubSatellitePoint {
    double latitude = 0;            // geodetic, radians
    double longitude = 0;           // radians east, 0..2 pi
    double height = 0;              // km above the ellipsoid
    double distanceFromCentre = 0;  // height + 6378.135 km
};

// Satellite position (km) in the propagators' frame at a UTC Julian date. No
// result for the earth's centre or non-finite input.
std::optional<SubSatellitePoint> subSatellitePoint(const Vector &position, double jd);

// Earth central angle (radians) of the circle of zero elevation around the
// sub-satellite point; 0 from inside the earth, about 88.2 degrees at most.
double footprintRadius(double distanceFromCentre);

} // namespace velkora::orbit
