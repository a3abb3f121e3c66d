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

} // namespace

double julianDateOfYear(int year)
{
    const double a = std::trunc((year - 1) / 100.0);
    const double b = 2 - a + std::trunc(a / 4);
    return std::trunc(365.25 * (year - 1)) + 428 + 1720994.5 + b;
}

double julianDateOfEpoch(double epoch, int century)
{
    const double yy = std::trunc(epoch / 1000);
    const double day = epoch - 1000 * yy;
    return julianDateOfYear(century + static_cast<int>(yy)) + day;
}

double siderealTime(double jd)
{
    const double ut = jd + 0.5 - std::floor(jd + 0.5);
    return siderealAngle(jd - ut, ut);
}

EpochSiderealTime siderealTimeOfEpoch(double epoch)
{
    int yy = static_cast<int>(std::trunc(epoch / 1000));
    const double day = epoch - 1000.0 * yy;
    const int year = yy >= 57 ? 1900 + yy : 2000 + yy;
    const double jd0 = julianDateOfYear(year) + std::trunc(day);
    const double ut = day - std::trunc(day);
    return {siderealAngle(jd0, ut), jd0 + ut - 2433281.5};
}

} // namespace velkora::orbit
