/*
 * Checks that a parsed two-line pair, once converted, holds its fields in the units the orbit
 * models use (radians and radians per minute), and that the values derived from it come out right:
 * perigee time, phase, orbit number and drifts. Most tests go through converted(). It runs
 * extraction and then conversion, either on the ISS pair or on a copy with a few columns rewritten
 * by withColumns, which keeps the checksum valid.
 */
#include "ElementFixtures.h"

#include "orbit/DerivedElements.h"
#include "orbit/ElementConversion.h"
#include "orbit/OrbitMath.h"
#include "orbit/OrbitTime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace velkora::orbit {
namespace {

using test::kIssLine1;
using test::kIssLine2;
using test::withColumns;

// Extraction only fills the raw fields from the text. Conversion must follow to produce the model
// units and flags that the tests read.
ElementSet converted(const std::string &line1, const std::string &line2, OrbitModel model = OrbitModel::Sgp4Sdp4)
{
    ElementSet set;
    extractNasaElements(set, line1, line2);
    // The 2000 argument is what turns the two-digit year 25 into 2025 in the epochJD checked
    // below.
    convertElementSet(set, model, 2000);
    return set;
}

TEST(ElementConversion, IssFieldsInModelUnits)
{
    const ElementSet set = converted(kIssLine1, kIssLine2);
    EXPECT_EQ(set.catalogueNumber, 25544u);
    // The designator keeps its trailing blanks, eight characters in all.
    EXPECT_EQ(set.designator, "98067A  ");
    EXPECT_EQ(set.elementSetNumber, "999");
    EXPECT_DOUBLE_EQ(set.epochJD, julianDateOfYear(2025) + 179.15776912);
    // Converted from revolutions per day squared to radians per minute squared: 0.00006109 × 2π /
    // 1440².
    EXPECT_DOUBLE_EQ(set.ndot2, 0.00006109 * kTwoPi / (1440.0 * 1440.0));
    EXPECT_DOUBLE_EQ(set.nddot6, 0);
    // The field " 11381-3" reads as 0.11381 × 10⁻³, which is 1.1381e-4.
    EXPECT_NEAR(set.bstar, 1.1381e-4, 1e-16);
    EXPECT_DOUBLE_EQ(set.inclinationDeg, 51.6349);
    EXPECT_DOUBLE_EQ(set.inclination, 51.6349 * kPi / 180);
    EXPECT_DOUBLE_EQ(set.raan, 252.7052 * kPi / 180);
    EXPECT_DOUBLE_EQ(set.eccentricity, 0.0002263);
    EXPECT_DOUBLE_EQ(set.argPerigee, 302.4301 * kPi / 180);
    EXPECT_DOUBLE_EQ(set.meanAnomaly, 57.6469 * kPi / 180);
    EXPECT_DOUBLE_EQ(set.meanMotionRevPerDay, 15.50279857);
    EXPECT_DOUBLE_EQ(set.meanMotion, 15.50279857 * kTwoPi / 1440);
    EXPECT_DOUBLE_EQ(set.revolutionAtEpoch, 51686 - 0.5);
    EXPECT_FALSE(set.deepSpace);
    EXPECT_TRUE(set.needsInitialisation);
}

TEST(ElementConversion, BstarDependsOnOrbitModelOnlyWhenZero)
{
    struct Case {
        const char *field;  // columns 54-61
        OrbitModel model;
        double expected;
    };
    // A zero field becomes 0.1 only under SGP8/SDP8, and its exponent is still applied, so "
    // 00000-3" gives 0.1 × 10⁻³. Non-zero fields read the same under both models, and the sign
    // comes from column 54.
    const Case cases[] = {
        {" 00000-0", OrbitModel::Sgp4Sdp4, 0},
        {" 00000-0", OrbitModel::Sgp8Sdp8, 0.1},
        {" 00000-3", OrbitModel::Sgp8Sdp8, 0.1e-3},
        {" 12345-3", OrbitModel::Sgp4Sdp4, 1.2345e-4},
        {" 12345-3", OrbitModel::Sgp8Sdp8, 1.2345e-4},
        {"-12345-3", OrbitModel::Sgp4Sdp4, -1.2345e-4},
    };
    for (const Case &c : cases) {
        const ElementSet set = converted(withColumns(kIssLine1, 54, c.field), kIssLine2, c.model);
        EXPECT_NEAR(set.bstar, c.expected, 1e-15) << c.field << " model " << int(c.model);
    }
}

TEST(ElementConversion, AmsatDataKeepsZeroBstarUnderSgp8)
{
    ElementSet set;
    // Only the AMSAT flag and a raw mean motion are set; with that flag a zero drag term stays
    // zero even under SGP8.
    set.fromAmsatFile = true;
    set.raw.meanMotion = 15;
    convertElementSet(set, OrbitModel::Sgp8Sdp8, 2000);
    EXPECT_DOUBLE_EQ(set.bstar, 0);
}

TEST(ElementConversion, DeepSpaceBelow6Point4RevolutionsPerDay)
{
    const auto deep = [](const char *meanMotion) {
        return converted(kIssLine1, withColumns(kIssLine2, 53, meanMotion)).deepSpace;
    };
    // The bound is strict: exactly 6.4 revolutions per day is still near-Earth.
    EXPECT_FALSE(deep(" 6.40000000"));
    EXPECT_TRUE(deep(" 6.39990000"));
    EXPECT_TRUE(deep(" 1.00273529"));
}

TEST(ElementConversion, ReconversionRaisesInitialisationAgain)
{
    ElementSet set = converted(kIssLine1, kIssLine2);
    // Clearing the flag here and then converting again, this time with another model, must raise
    // the flag once more.
    set.needsInitialisation = false;
    convertElementSet(set, OrbitModel::Sgp8Sdp8, 2000);
    EXPECT_TRUE(set.needsInitialisation);
}

double daysSince1978(std::chrono::year_month_day date)
{
    using namespace std::chrono;
    // Whole days between the two calendar dates, taken from the difference of their sys_days
    // values.
    return (sys_days(date) - sys_days(1978y / January / 1)).count();
}

TEST(DerivedElements, EpochInTrackerDays)
{
    using namespace std::chrono;
    // Day 1.0 is January 1, 0 h.
    EXPECT_DOUBLE_EQ(epochTrackerDays(25001.0), daysSince1978(2025y / January / 1));
    // Day 60 of the leap year 2024 is 29 February, and the quarter day carries through unchanged.
    EXPECT_DOUBLE_EQ(epochTrackerDays(24060.25), daysSince1978(2024y / February / 29) + 0.25);
    // Day 0.0 of 2000 falls one day before 1 January, hence the added day.
    EXPECT_DOUBLE_EQ(epochTrackerDays(0.0) + 1, daysSince1978(2000y / January / 1));
}

TEST(DerivedElements, PerigeeReferenceTime)
{
    ElementSet set;
    set.epoch = 25001.0;
    set.meanMotionRevPerDay = 2; // half a day per orbit
    const double epochDays = epochTrackerDays(25001.0);
    struct Case {
        double m0, expected;
    };
    // Up to 180 degrees the last perigee, above it the next one.
    for (const Case c : {Case{0, epochDays}, Case{90, epochDays - 0.125}, Case{180, epochDays - 0.25},
                         Case{270, epochDays + 0.125}}) {
        // At 2 rev/day the period is 0.5 day. At 90° the satellite is a quarter orbit, 0.125 day,
        // past perigee. At 270° it is a quarter orbit before the next perigee, 0.125 day ahead.
        set.meanAnomalyDeg = c.m0;
        computeDerivedValues(set);
        EXPECT_DOUBLE_EQ(set.perigeeTime, c.expected) << c.m0;
    }
}

TEST(DerivedElements, PhaseAndOrbitNumber)
{
    ElementSet set = converted(kIssLine1, kIssLine2);
    const double n = set.meanMotionRevPerDay;
    // This time lies 10.25 orbits after the reference perigee. The orbit number adds 10.25 to
    // revolutionAtEpoch, and the phase is a quarter of a 256-step orbit, 64.
    const double quarterOrbitLater = set.perigeeTime + 10.25 / n;
    EXPECT_NEAR(maPhase(set, quarterOrbitLater, 0), 64, 1e-6);
    EXPECT_NEAR(orbitNumber(set, quarterOrbitLater, 0), 10.25 + set.revolutionAtEpoch, 1e-6);
    // Local clock two hours ahead: the shift takes them off before the orbit count.
    EXPECT_NEAR(maPhase(set, quarterOrbitLater + 2.0 / 24, 2.0 / 24), 64, 1e-6);
    // Before the reference perigee the phase keeps its sign.
    EXPECT_NEAR(maPhase(set, set.perigeeTime - 0.25 / n, 0), -64, 1e-6);
}

TEST(DerivedElements, OrbitSizeAndDrifts)
{
    const ElementSet iss = converted(kIssLine1, kIssLine2);
    // Kepler's third law gives 6797 km; the rounded constant of the
    // countdown search stays within 10 km of it.
    EXPECT_NEAR(iss.semiMajorAxis * 6378.135, 6797, 10);
    // A 51.6 degree orbit at 400 km regresses about 5 degrees a day.
    EXPECT_NEAR(iss.nodeDrift, -5.0, 0.2);
    // The node drift is negative (westward) and the perigee drift positive, both per day.
    EXPECT_NEAR(iss.perigeeDrift, 3.7, 0.2);
}

TEST(DerivedElements, MeaninglessOrbitsGiveFiniteValues)
{
    for (const char *meanMotion : {" 0.00000000", "-1.00000000"}) {
        const ElementSet set = converted(kIssLine1, withColumns(kIssLine2, 53, meanMotion));
        // A mean motion of zero or below gives no period. Perigee time falls back to the epoch,
        // and the size and drift are zero rather than infinite or NaN.
        EXPECT_DOUBLE_EQ(set.perigeeTime, set.epochDays);
        EXPECT_DOUBLE_EQ(set.semiMajorAxis, 0);
        EXPECT_DOUBLE_EQ(set.nodeDrift, 0);
        EXPECT_TRUE(std::isfinite(maPhase(set, 20000, 0)));
    }
}

} // namespace
} // namespace velkora::orbit
