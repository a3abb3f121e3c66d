#pragma once
// One satellite's computed state at one moment, in display units.

namespace velkora::tracker {

struct TrackState {
    double azimuth = 0;        // degrees 0..360
    double elevation = 0;      // degrees, refraction applied
    double range = 0;          // km
    double rangeRate = 0;      // km/s, positive receding
    double meanAnomaly = 0;    // 0..256 phase units
    double orbitNumber = 0;    // revolution count
    double latitude = 0;       // sub-satellite point, degrees north
    double longitude = 0;      // degrees east, -180..180
    double altitude = 0;       // km above the ellipsoid
    double distanceFromCentre = 0; // km
    bool hasSquint = false;
    double squint = 0;         // degrees
    bool illuminated = false;
};

} // namespace velkora::tracker
