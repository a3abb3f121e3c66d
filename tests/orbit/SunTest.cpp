#include "orbit/OrbitMath.h"
#include "orbit/OrbitTime.h"
#include "orbit/Sun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace velkora::orbit {
namespace {

double trackerDays(std::chrono::year_month_day date, double hours)
{
    using namespace std::chrono;
    return (sys_days(date) - sys_days(1978y / January / 1)).count() + hours / 24;
}

TEST(Sun, PositionAtJ2000)
{
    using namespace std::chrono;
    const SunPosition sun = sunPosition(trackerDays(2000y / January / 1, 12));
    // Almanac values for 2000-01-01 12:00 UT.
    EXPECT_NEAR(sun.rightAscension, 281.29, 0.02);
    EXPECT_NEAR(sun.declination, -23.03, 0.02);
    EXPECT_NEAR(sun.distance, 0.98333 * 149597871, 20000);
    EXPECT_NEAR(sun.earthEccentricity, 0.016708617, 1e-9);
    EXPECT_NEAR(sun.obliquity, 23.4393, 0.01);
    // Greenwich sidereal angle agrees with the orbit code's own.
    EXPECT_NEAR(sun.siderealAngle, siderealTime(2451545.0) * 180 / kPi, 1e-3);
    // The sun crosses Greenwich about 3.3 minutes after noon that day, so it
    // still stands about 0.8 degrees east.
    EXPECT_NEAR(sun.subSolarLongitude, 0.82, 0.05);
    // The geodetic latitude under the sun lies further from the equator.
    EXPECT_LT(sun.subSolarLatitude, sun.declination);
    EXPECT_NEAR(sun.subSolarLatitude, -23.17, 0.02);
}

TEST(Sun, SolsticeAndSubSolarPoint)
{
    using namespace std::chrono;
    // June solstice 2025: 21 June 02:42 UT.
    const SunPosition sun = sunPosition(trackerDays(2025y / June / 21, 2.7));
    EXPECT_NEAR(sun.declination, 23.436, 0.01);
    EXPECT_NEAR(sun.rightAscension, 90, 0.05);
    // At 02:42 UT it is noon in Japan: 9.3 hours before Greenwich noon, less
    // an equation of time of -1.6 minutes, puts the sun at 139.9 degrees east.
    EXPECT_NEAR(sun.subSolarLongitude, 139.9, 0.1);
    EXPECT_GE(sun.subSolarLongitude, -180);
    EXPECT_LE(sun.subSolarLongitude, 180);
}

TEST(Sun, EclipseByCylindricalShadow)
{
    SunPosition sun;  // sun over 0 N 0 E: the anti-solar point is 0 N 180 E
    const double distance = 6378.135 + 800;
    EXPECT_FALSE(inSunlight(0, 170, distance, sun));   // 10 degrees from the anti-solar point
    EXPECT_TRUE(inSunlight(0, 110, distance, sun));    // 70 degrees
    EXPECT_FALSE(inSunlight(-5, -172, distance, sun)); // across the date line
    EXPECT_TRUE(inSunlight(0, 0, distance, sun));
    EXPECT_FALSE(inSunlight(0, 180, 3000, sun));       // inside the earth: no sun
    EXPECT_STREQ(sunlightCaption(false), " Sat eclipsed ");
    EXPECT_STREQ(sunlightCaption(true), " Sat in Sun ");
}

TEST(Sun, AbsurdTimesGiveNoPosition)
{
    for (double t : {std::nan(""), 1e300}) {
        const SunPosition sun = sunPosition(t);
        EXPECT_DOUBLE_EQ(sun.distance, 0);
    }
}

} // namespace
} // namespace velkora::orbit
