// Edge cases inside the models: the density parameter s of SGP4, round
// orbits, the deep-space routine at low inclination and in resonance.

#include "TestElements.h"

#include "orbit/propagators/MeanElements.h"
#include "orbit/propagators/ModelConstants.h"
#include "orbit/propagators/Propagator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkora::orbit {
namespace {

struct PerigeeCase {
    double eccentricity;  // at 16 rev/day (semi-major axis about 6640 km)
    double lowestPerigeeKm, highestPerigeeKm;
    bool sFollowsPerigee;  // s = perigee - 78 km
    double fixedSKm;       // else s at this height
};

class DensityParameterTest : public ::testing::TestWithParam<PerigeeCase> {};

TEST_P(DensityParameterTest, FollowsThePerigeeHeight)
{
    const PerigeeCase &param = GetParam();
    const ElementSet set = test::elementsFromValues(51.6, 10, param.eccentricity, 20, 30, 16, 1e-4);
    const auto mean = recoverMeanElements(set);
    ASSERT_TRUE(mean);
    const double perigeeKm = (mean->aodp * (1 - set.eccentricity) - 1) * kEarthRadiusKm;
    ASSERT_GT(perigeeKm, param.lowestPerigeeKm);
    ASSERT_LT(perigeeKm, param.highestPerigeeKm);

    const double sKm = param.sFollowsPerigee ? perigeeKm - 78 : param.fixedSKm;
    Sgp4 sgp4;
    ASSERT_TRUE(sgp4.initialise(set));
    EXPECT_NEAR(sgp4.densityParameter(), 1 + sKm / kEarthRadiusKm, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(PerigeeHeights, DensityParameterTest,
                         ::testing::Values(PerigeeCase{0.001, 156, 400, false, 78},
                                           PerigeeCase{0.02, 98, 156, true, 0},
                                           PerigeeCase{0.037, 0, 98, false, 20}));

TEST(RoundOrbitTest, ZeroEccentricityGivesAFiniteStateInEveryModel)
{
    // Within metres of the smallest eccentricity an element line can carry.
    for (double revPerDay : {15.5, 3.0}) {
        const ElementSet round = test::elementsFromValues(51.6, 100, 0, 0, 30, revPerDay, 5e-4);
        const ElementSet nearlyRound = test::elementsFromValues(51.6, 100, 1e-7, 0, 30, revPerDay, 5e-4);
        for (OrbitModel setting : {OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8}) {
            SCOPED_TRACE(testing::Message() << revPerDay << " rev/day, model " << int(setting));
            Propagator propagator;
            propagator.setModel(setting);
            propagator.load(round);
            const auto state = propagator.propagate(round.epochJD + 1);
            propagator.load(nearlyRound);
            const auto reference = propagator.propagate(round.epochJD + 1);
            ASSERT_TRUE(state && reference);
            EXPECT_NEAR(state->position.x, reference->position.x, 0.01);
            EXPECT_NEAR(state->position.y, reference->position.y, 0.01);
            EXPECT_NEAR(state->position.z, reference->position.z, 0.01);
            EXPECT_NEAR(state->velocity.w, reference->velocity.w, 1e-5);
        }
    }
}

TEST(Sgp8DragTest, FittedDragOnlyWhereDragIsStrongAndTheFitExists)
{
    Sgp8 sgp8;
    // The report's case has little drag by the model's measure: linear form.
    const ElementSet report = test::elementsFromLines(
        "1 88888U          80275.98708465  .00073094  13844-3  66816-4 0    8",
        "2 88888  72.8435 115.9689 0086731  52.6988 110.5714 16.05824518  105", 1900);
    ASSERT_TRUE(sgp8.initialise(report));
    EXPECT_TRUE(sgp8.simplifiedDrag());

    const ElementSet strongDrag = test::elementsFromValues(51.6, 10, 0.01, 30, 30, 16, 5e-3);
    ASSERT_TRUE(sgp8.initialise(strongDrag));
    EXPECT_FALSE(sgp8.simplifiedDrag());
    EXPECT_TRUE(sgp8.propagate(60));

    // With e = 0 and the perigee on the node the eccentricity rate vanishes
    // and the fit cannot be formed; the linear form stands in.
    const ElementSet round = test::elementsFromValues(51.6, 10, 0, 0, 30, 16, 5e-3);
    ASSERT_TRUE(sgp8.initialise(round));
    EXPECT_TRUE(sgp8.simplifiedDrag());
    EXPECT_TRUE(sgp8.propagate(60));
}

TEST(DeepSpaceTest, LowInclinationNodeKeepsItsTurn)
{
    // Below 0.2 rad the periodics are applied in Lyddane's form, which takes
    // the node back from an arctangent. A node of 300 degrees and one of -60
    // degrees are the same orbit.
    for (OrbitModel setting : {OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8}) {
        const ElementSet east = test::elementsFromValues(5, 300, 0.001, 40, 50, 1.0027, 0);
        const ElementSet west = test::elementsFromValues(5, -60, 0.001, 40, 50, 1.0027, 0);
        Propagator propagator;
        propagator.setModel(setting);
        propagator.load(east);
        const auto a = propagator.propagate(east.epochJD + 2);
        propagator.load(west);
        const auto b = propagator.propagate(west.epochJD + 2);
        ASSERT_TRUE(a && b);
        EXPECT_NEAR(a->position.x, b->position.x, 1e-3);
        EXPECT_NEAR(a->position.y, b->position.y, 1e-3);
        EXPECT_NEAR(a->position.z, b->position.z, 1e-3);
    }
}

TEST(DeepSpaceTest, BothFormsOfThePeriodicsMeetAtTheirBoundary)
{
    // Just below 0.2 rad the Lyddane form applies, just above the direct one.
    // Across the boundary the position moves only by the change of inclination.
    const double below = 0.19999 * 180 / kPi, above = 0.20001 * 180 / kPi;
    for (double revPerDay : {1.0027, 2.0, 3.5}) {
        const ElementSet lyddane = test::elementsFromValues(below, 300, 0.1, 40, 50, revPerDay, 0);
        const ElementSet direct = test::elementsFromValues(above, 300, 0.1, 40, 50, revPerDay, 0);
        for (OrbitModel setting : {OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8}) {
            Propagator propagator;
            propagator.setModel(setting);
            for (double days = 0; days < 30; days += 0.7) {
                propagator.load(lyddane);
                const auto a = propagator.propagate(lyddane.epochJD + days);
                propagator.load(direct);
                const auto b = propagator.propagate(direct.epochJD + days);
                ASSERT_TRUE(a && b);
                const double apart = std::hypot(a->position.x - b->position.x,
                                                a->position.y - b->position.y,
                                                a->position.z - b->position.z);
                EXPECT_LT(apart, a->position.w * 3e-5) << revPerDay << " rev/day, day " << days;
            }
        }
    }
}

TEST(DeepSpaceTest, ResonanceTakesOverSmoothlyAtTheEdgeOfItsWindow)
{
    // Just inside a resonance window and just outside it the orbits nearly
    // coincide for the first hours: the integrated longitude must come back
    // as the same mean anomaly the secular terms give.
    const struct {
        const char *window;
        ElementSet inside, outside;
    } edges[] = {
        {"12-hour, e = 0.5", test::elementsFromValues(63.4, 100, 0.50001, 270, 50, 2.006, 0),
         test::elementsFromValues(63.4, 100, 0.49999, 270, 50, 2.006, 0)},
        {"24-hour, 1.2 rev/day", test::elementsFromValues(10, 100, 0.01, 270, 50, 1.20005, 0),
         test::elementsFromValues(10, 100, 0.01, 270, 50, 1.20006, 0)},
    };
    for (const auto &edge : edges) {
        Sdp4 sdp4;
        ASSERT_TRUE(sdp4.initialise(edge.inside));
        EXPECT_TRUE(sdp4.deepSpace().resonant()) << edge.window;
        ASSERT_TRUE(sdp4.initialise(edge.outside));
        EXPECT_FALSE(sdp4.deepSpace().resonant()) << edge.window;
        for (OrbitModel setting : {OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8}) {
            Propagator propagator;
            propagator.setModel(setting);
            for (double days : {-0.3, 0.1, 0.3}) {
                propagator.load(edge.inside);
                const auto a = propagator.propagate(edge.inside.epochJD + days);
                propagator.load(edge.outside);
                const auto b = propagator.propagate(edge.outside.epochJD + days);
                ASSERT_TRUE(a && b);
                EXPECT_LT(std::hypot(a->position.x - b->position.x, a->position.y - b->position.y,
                                     a->position.z - b->position.z),
                          2.0)
                    << edge.window << ", day " << days;
            }
        }
    }
}

TEST(DeepSpaceTest, ResonantOrbitsStayBetweenPerigeeAndApogee)
{
    for (const ElementSet &set : {test::ao10(), test::goes14()}) {
        const double nRadPerSecond = set.meanMotionRevPerDay * kTwoPi / kSecondsPerDay;
        const double a = std::cbrt(398600.8 / (nRadPerSecond * nRadPerSecond));
        const double perigee = a * (1 - set.eccentricity), apogee = a * (1 + set.eccentricity);
        for (OrbitModel setting : {OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8}) {
            Propagator propagator;
            propagator.setModel(setting);
            propagator.load(set);
            for (double days = -10; days <= 30; days += 0.37) {
                const auto state = propagator.propagate(set.epochJD + days);
                ASSERT_TRUE(state);
                EXPECT_GT(state->position.w, perigee - 100) << set.name << " day " << days;
                EXPECT_LT(state->position.w, apogee + 100) << set.name << " day " << days;
            }
        }
    }
}

TEST(DeepSpaceTest, LunarTermsAreRecomputedOnlyForANewEpochDay)
{
    const ElementSet ao10 = test::ao10();
    const ElementSet goes14 = test::goes14();
    Sdp4 sdp4;
    sdp4.initialise(ao10);
    sdp4.initialise(ao10);
    EXPECT_EQ(sdp4.deepSpace().lunarTermUpdates(), 1);
    sdp4.initialise(goes14);
    sdp4.initialise(ao10);
    EXPECT_EQ(sdp4.deepSpace().lunarTermUpdates(), 3);
}

} // namespace
} // namespace velkora::orbit
