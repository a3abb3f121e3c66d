#pragma once
// The station, as the settings keep it and in the form the geometry uses.

#include "orbit/OrbitMath.h"

#include <optional>
#include <string>

namespace velkora::orbit {

struct ObserverSite {
    double latitude = 0;      // degrees, north positive
    double longitude = 0;     // degrees, east positive; above 180 means value - 360
    std::string height = "0"; // metres above sea level, as text ("." or "," as decimal separator)
    std::string locator;      // 6-character grid locator
    double utcOffset = 0;     // hours
};

struct Station {
    double latitude = 0;   // geodetic, radians
    double longitude = 0;  // radians east, 0..2 pi
    double height = 0;     // km
};

// No station for a height that is not a number or a position off the globe.
std::optional<Station> stationFromSite(const ObserverSite &site);

struct StateVectors {
    Vector position;  // km
    Vector velocity;  // km/s
};

// The station in the propagators' inertial frame at a UTC Julian date.
StateVectors stationVectors(const Station &station, double jd);

} // namespace velkora::orbit
