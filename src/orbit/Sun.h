#pragma once
// The sun: where it stands, the point under it, and whether a satellite is lit.

namespace velkora::orbit {

struct SunPosition {
    double subSolarLatitude = 0;    // degrees, geodetic
    double subSolarLongitude = 0;   // degrees east, -180..180
    double rightAscension = 0;      // degrees 0..360
    double declination = 0;         // degrees
    double siderealAngle = 0;       // Greenwich, degrees 0..360
    double obliquity = 0;           // true obliquity, degrees
    double nutationInLongitude = 0; // degrees
    double distance = 0;            // km
    double earthEccentricity = 0;   // of the earth's orbit
};

// At a UTC moment in tracker days (days since 1978-01-01 00:00).
SunPosition sunPosition(double trackerDaysUtc);

// Whether a satellite (latitude, longitude -180..180 in degrees, distance from
// the earth's centre in km) is outside the earth's cylindrical shadow.
bool inSunlight(double latitude, double longitude, double distanceFromCentre, const SunPosition &sun);

// The main window's texts for the two states.
const char *sunlightCaption(bool inSun);

} // namespace velkora::orbit
