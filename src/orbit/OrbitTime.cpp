#include "orbit/OrbitTime.h"

#include "orbit/OrbitMath.h"

#include <cmath>

namespace velkora::orbit {

namespace {

constexpr double kSecondsPerDay = 86400;
constexpr double kTwoPiLong = 6.283185307179586477;

double siderealAngle(double jd0, double ut)
{
    const double t = (jd0 - 2451545) / 36525;
    double g = 24110.54841 + t * (8640184.812866 + t * (0.093104 - t * 6.2e-6));
    g = modulus(g + 86636.555366976 * ut, kSecondsPerDay);
    return kTwoPiLong * g / kSecondsPerDay;
}

// Years stay in floating point: an epoch field read from a damaged file may
// hold any number, and converting it to int would overflow.
double julianDateOfYearValue(double year)
{
    const double a = std::trunc((year - 1) / 100.0);
    const double b = 2 - a + std::trunc(a / 4);
    return std::trunc(365.25 * (year - 1)) + 428 + 1720994.5 + b;
}

struct EpochParts {
    double yy;   // two-digit year
    double day;  // day of year with fraction, 1.0 = January 1, 0 h
};

EpochParts splitEpoch(double epoch)
{
    const double yy = std::trunc(epoch / 1000);
    return {yy, epoch - 1000 * yy};
}

} // namespace

double julianDateOfYear(int year)
{
    return julianDateOfYearValue(year);
}

double julianDateOfEpoch(double epoch, int century)
{
    const EpochParts e = splitEpoch(epoch);
    return julianDateOfYearValue(century + e.yy) + e.day;
}

double siderealTime(double jd)
{
    const double ut = jd + 0.5 - std::floor(jd + 0.5);
    return siderealAngle(jd - ut, ut);
}

EpochSiderealTime siderealTimeOfEpoch(double epoch)
{
    const EpochParts e = splitEpoch(epoch);
    const double year = e.yy >= 57 ? 1900 + e.yy : 2000 + e.yy;
    const double jd0 = julianDateOfYearValue(year) + std::trunc(e.day);
    const double ut = e.day - std::trunc(e.day);
    return {siderealAngle(jd0, ut), jd0 + ut - 2433281.5};
}

int centuryOfYear(int year)
{
    return year / 100 * 100;
}

} // namespace velkora::orbit
