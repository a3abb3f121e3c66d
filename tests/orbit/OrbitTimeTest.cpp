/*
 * Checks the orbit code's time conversions and math helpers against fixed values. It covers Julian
 * dates of the start of a year, sidereal time at J2000 and one solar day later, and the two
 * century rules for two-digit element-set epochs. It also checks that absurd epochs give finite
 * results and tests the quadrant, clamp and padding rules of the math helpers.
 */
#include "orbit/OrbitMath.h"
#include "orbit/OrbitTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkora::orbit {
namespace {

TEST(OrbitTime, JulianDateOfYearIsJanuaryZero)
{
    EXPECT_DOUBLE_EQ(julianDateOfYear(2000), 2451543.5);
    // 1900 is no leap year, 2000 is: the Gregorian rule must hold both ways.
    EXPECT_DOUBLE_EQ(julianDateOfYear(1901) - julianDateOfYear(1900), 365);
    EXPECT_DOUBLE_EQ(julianDateOfYear(2001) - julianDateOfYear(2000), 366);
    // The tracker epoch lies exactly one day after January zero of 1978, so a tracker day number
    // of zero falls on its January 1.
    EXPECT_DOUBLE_EQ(julianDateOfYear(1978) + 1, kTrackerEpochJD);
}

TEST(OrbitTime, SiderealTimeAtJ2000)
{
    // The angle is in radians, as the degree conversion of the one-day gain below shows.
    EXPECT_NEAR(siderealTime(2451545.0), 4.8949612, 1e-6);
    // One solar day later the angle has gained about 0.9856 degrees.
    const double gain = siderealTime(2451546.0) - siderealTime(2451545.0);
    EXPECT_NEAR(gain * 180 / kPi, 0.98565, 1e-4);
}

TEST(OrbitTime, EpochYearsFollowTheClockCenturyButSiderealTimeUsesThe57Rule)
{
    // 99123.5 with the clock in 2026 is 2099 ...
    EXPECT_DOUBLE_EQ(julianDateOfEpoch(99123.5, centuryOfYear(2026)), julianDateOfYear(2099) + 123.5);
    // ... while the sidereal time of the epoch reads it as 1999.
    const EpochSiderealTime s = siderealTimeOfEpoch(99123.5);
    const double jd1999 = julianDateOfYear(1999) + 123.5;
    EXPECT_DOUBLE_EQ(s.daysSince1950, jd1999 - 2433281.5);
    EXPECT_NEAR(s.theta, siderealTime(jd1999), 1e-9);
    // 56 is still 2056.
    EXPECT_DOUBLE_EQ(siderealTimeOfEpoch(56001.0).daysSince1950, julianDateOfYear(2056) + 1 - 2433281.5);
    EXPECT_EQ(centuryOfYear(2099), 2000);
    EXPECT_EQ(centuryOfYear(2100), 2100);
}

TEST(OrbitTime, AbsurdEpochsStayFinite)
{
    for (double epoch : {99999999999999.0, -99999999.0, 1e300}) {
        // The second argument is the century that centuryOfYear gives for the clock year; even
        // with nonsense digits the result must stay finite.
        EXPECT_TRUE(std::isfinite(julianDateOfEpoch(epoch, 2000))) << epoch;
        EXPECT_TRUE(std::isfinite(siderealTimeOfEpoch(epoch).daysSince1950)) << epoch;
    }
}

// arctan2 returns angles in 0 to two pi rather than a signed range, arcsin clamps arguments beyond
// one, modulus stays non-negative and threeDigits drops the sign before zero padding.
TEST(OrbitMath, QuadrantAndClampRules)
{
    EXPECT_DOUBLE_EQ(arctan2(1, 0), kPi / 2);
    EXPECT_DOUBLE_EQ(arctan2(-1, 0), 3 * kPi / 2);
    EXPECT_DOUBLE_EQ(arctan2(-1, -1), std::atan(1.0) + kPi);
    EXPECT_DOUBLE_EQ(arcsin(1.5), kPi / 2);
    EXPECT_DOUBLE_EQ(arcsin(-1), -kPi / 2);
    EXPECT_DOUBLE_EQ(modulus(-1, 360), 359);
    EXPECT_DOUBLE_EQ(power(0, 2), 0);
    EXPECT_EQ(threeDigits(7), "007");
    EXPECT_EQ(threeDigits(-12), "012");
    EXPECT_EQ(twoDigits(5), "05");
}

} // namespace
} // namespace velkora::orbit
