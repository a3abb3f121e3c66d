/*
 * Computes the sun's apparent place for a UTC moment in tracker days from low-order series in
 * time, then the Greenwich sidereal angle and the point under the sun. inSunlight then compares a
 * satellite's angle from the anti-solar point with the half-angle that the earth's cylindrical
 * shadow covers at the satellite's distance. A SunPosition from sunPosition is the only input
 * inSunlight needs besides the satellite's place.
 */
#include "orbit/Sun.h"

#include "orbit/EarthModel.h"
#include "orbit/OrbitMath.h"

#include <chrono>
#include <cmath>

namespace velkora::orbit {

namespace {

constexpr double kRad = kPiShort / 180;
constexpr double kAstronomicalUnitKm = 149599650;

double sinDeg(double degrees) { return std::sin(degrees * kRad); }
double cosDeg(double degrees) { return std::cos(degrees * kRad); }
double reduce360(double degrees) { return modulus(degrees, 360); }

// Julian date of 0 h of the calendar date of a moment in tracker days.
double julianDateOfDay(double trackerDays)
{
    using namespace std::chrono;
    const auto day = sys_days(1978y / January / 1) + days(static_cast<long long>(std::floor(trackerDays)));
    const year_month_day date(day);
    double y = static_cast<int>(date.year());
    double m = static_cast<unsigned>(date.month());
    const double d = static_cast<unsigned>(date.day());
    // January and February count as months 13 and 14 of the previous year, so the month term below
    // holds for every month.
    if (m <= 2) {
        y -= 1;
        m += 12;
    }
    const double a = std::trunc(y / 100);
    const double b = 2 - a + std::trunc(a / 4);
    // Worked example: 1978-01-01 gives y 1977, m 13, a 19, b −13, and 2444618 + 428 + 1 − 13 −
    // 1524.5 = 2443509.5.
    return std::trunc(365.25 * (y + 4716)) + std::trunc(30.60001 * (m + 1)) + d + b - 1524.5;
}

} // namespace

SunPosition sunPosition(double trackerDaysUtc)
{
    SunPosition sun;
    // A non-finite or very large input (beyond 1e7 days) returns the all-zero default instead of
    // handing std::chrono an out-of-range day count.
    if (!std::isfinite(trackerDaysUtc) || std::fabs(trackerDaysUtc) > 1e7)
        return sun;
    const double jd0 = julianDateOfDay(trackerDaysUtc);
    // f is the fraction of the UTC day. The series use jd0 + f, while the sidereal angle below
    // splits the day at 0 h.
    const double f = trackerDaysUtc - std::floor(trackerDaysUtc);
    // t counts Julian centuries of 36525 days from Julian date 2451545.
    const double t = (jd0 + f - 2451545) / 36525;

    const double meanAnomaly = 357.52901 + 35999.0503 * t - 0.0001559 * t * t - 0.00000048 * t * t * t;
    sun.earthEccentricity = 0.016708617 - 0.000042037 * t - 0.0000001236 * t * t;
    const double centre = (1.9146 - 0.004817 * t - 0.000014 * t * t) * sinDeg(meanAnomaly)
                          + (0.019993 - 0.000101 * t) * sinDeg(2 * meanAnomaly) + 0.00029 * sinDeg(3 * meanAnomaly);
    const double e = sun.earthEccentricity;
    // The distance on the orbit's ellipse at the true anomaly meanAnomaly + centre, scaled from
    // astronomical units to km.
    sun.distance = 1.000001018 * (1 - e * e) / (1 + e * cosDeg(meanAnomaly + centre)) * kAstronomicalUnitKm;

    const double moonLongitude = reduce360(218.3164591 + 481267.88134236 * t - 0.00136268 * t * t + t * t * t / 538841);
    const double node = reduce360(125.04452 - 1934.136261 * t + 0.0020708 * t * t + t * t * t / 450000);
    const double sunLongitude = reduce360(280.46645 + 36000.76983 * t + 0.0003032 * t * t);

    // The nutation and obliquity corrections are series in arcseconds, hence the division by 3600.
    sun.nutationInLongitude = (-17.2 * sinDeg(node) - 1.32 * sinDeg(2 * sunLongitude) - 0.23 * sinDeg(2 * moonLongitude)
                               + 0.21 * sinDeg(2 * node)) / 3600;
    sun.obliquity = 23.43929111 - 0.013004166666666667 * t - 1.6388888888888888e-7 * t * t
                    + 5.036111111111111e-8 * t * t * t
                    + (9.2 * cosDeg(node) + 0.57 * cosDeg(2 * sunLongitude) + 0.1 * cosDeg(2 * moonLongitude)
                       - 0.09 * cosDeg(2 * node)) / 3600;

    // The last term shrinks as the sun's distance in astronomical units grows.
    const double apparentLongitude = reduce360(sunLongitude + centre) + sun.nutationInLongitude
                                     - 0.005691611111111111 / (sun.distance / kAstronomicalUnitKm);
    const double declination = arcsin(sinDeg(apparentLongitude) * sinDeg(sun.obliquity));
    // Both components are divided by cos(declination), which is positive, so the arctangent's
    // angle is unchanged.
    const double x = cosDeg(apparentLongitude) / std::cos(declination);
    const double y = sinDeg(apparentLongitude) * cosDeg(sun.obliquity) / std::cos(declination);
    double rightAscension = arctan2(y, x);
    if (rightAscension < 0)
        rightAscension += kTwoPi;
    sun.declination = declination * kDegPerRadShort;
    sun.rightAscension = reduce360(rightAscension * kDegPerRadShort);

    const double t0 = (jd0 - 2451545) / 36525;
    // Built from jd0 at 0 h, then advanced 360.98564736629 degrees for each whole day of f.
    sun.siderealAngle = reduce360(100.460618375 + 36000.77005360833 * t0 + 0.0003879333 * t0 * t0
                                  - t0 * t0 * t0 / 38710000 + 360.98564736629 * f);

    // Turns the declination into the geodetic latitude that SunPosition promises.
    sun.subSolarLatitude = std::atan(std::tan(declination) / 0.993305525) * kDegPerRadShort;
    double longitude = reduce360(sun.rightAscension - sun.siderealAngle);
    if (longitude > 180)
        longitude -= 360;
    sun.subSolarLongitude = longitude;
    return sun;
}

// theta is the great-circle angle between the satellite's point and the anti-solar point. The
// satellite lies in the shadow cylinder of radius kEarthRadiusKm only when theta is below arcsin(R
// / r). Example: at r = 2R the shadow reaches 30 degrees (0.5236 rad) around the anti-solar point.
// For r at least R, a theta over 90 degrees always counts as lit.
bool inSunlight(double latitude, double longitude, double distanceFromCentre, const SunPosition &sun)
{
    const double antiLatitude = -sun.subSolarLatitude;
    const double antiLongitude = sun.subSolarLongitude + 180;
    double cosTheta = cosDeg(longitude - antiLongitude) * cosDeg(latitude) * cosDeg(antiLatitude)
                      + sinDeg(antiLatitude) * sinDeg(latitude);
    // Rounding can push the cosine just past ±1, where acos would return NaN.
    cosTheta = std::fmax(-1, std::fmin(1, cosTheta));
    const double theta = std::acos(cosTheta); // radians, 0..pi
    return arcsin(kEarthRadiusKm / distanceFromCentre) < theta;
}

const char *sunlightCaption(bool inSun)
{
    return inSun ? " Sat in Sun " : " Sat eclipsed ";
}

} // namespace velkora::orbit
