// The propagator as callers use it: which model runs, when models initialise,
// and how failures are reported without harming the next satellite.

#include "TestElements.h"

#include "orbit/propagators/ModelConstants.h"
#include "orbit/propagators/Propagator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace velkora::orbit {
namespace {

// Runs a model on its own, outside the propagator. A fresh instance is initialised, a failed
// initialisation becomes a non-fatal test failure, and the result at tsince minutes is returned in
// the model's own units.
template <class Model>
ModelResult runModel(const ElementSet &set, double tsince)
{
    Model model;
    EXPECT_TRUE(model.initialise(set));
    return model.propagate(tsince);
}

using ModelRun = std::function<ModelResult(const ElementSet &, double)>;

// One boundary case: the mean motion for an otherwise fixed set, the propagator's setting, the
// model it should run, and the other model of that pair.
struct SelectionCase {
    const char *name;
    double revPerDay;
    OrbitModel setting;
    ModelRun expectedModel;
    ModelRun otherModelOfPair;
};

class ModelSelectionTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(ModelSelectionTest, MeanMotionOfSixPointFourIsTheBoundary)
{
    const SelectionCase &param = GetParam();
    // At 6.4 rev/day the period is 1440 / 6.4 = 225 minutes exactly, and the cases expect that to
    // count as near-earth; 6.39 rev/day, about 225.4 minutes, counts as deep space.
    const ElementSet set = test::elementsFromValues(30, 40, 0.01, 50, 60, param.revPerDay, 1e-4);
    const double tsince = 5 * kMinutesPerDay;

    Propagator propagator;
    propagator.setModel(param.setting);
    propagator.load(set);
    // The propagator takes a Julian date, so tsince is turned back into days past epoch.
    const auto state = propagator.propagate(set.epochJD + tsince / kMinutesPerDay);
    const ModelResult expected = param.expectedModel(set, tsince);
    const ModelResult other = param.otherModelOfPair(set, tsince);
    ASSERT_TRUE(state && expected && other);

    // Units: earth radii to km, earth radii per minute to km/s.
    EXPECT_NEAR(state->position.x, expected->position.x * kEarthRadiusKm, 1e-6);
    EXPECT_NEAR(state->position.z, expected->position.z * kEarthRadiusKm, 1e-6);
    EXPECT_NEAR(state->velocity.y, expected->velocity.y * kEarthRadiusKm / 60, 1e-9);
    // The other model of the pair gives a visibly different place.
    EXPECT_GT(std::fabs(state->position.x - other->position.x * kEarthRadiusKm), 0.1);
}

// Instances are named by their case; the underscore stands in for the decimal point, which a test
// name cannot contain.
INSTANTIATE_TEST_SUITE_P(
    Boundary, ModelSelectionTest,
    ::testing::Values(
        SelectionCase{"Sgp4At6_4", 6.4, OrbitModel::Sgp4Sdp4, runModel<Sgp4>, runModel<Sdp4>},
        SelectionCase{"Sdp4At6_39", 6.39, OrbitModel::Sgp4Sdp4, runModel<Sdp4>, runModel<Sgp4>},
        SelectionCase{"Sgp8At6_4", 6.4, OrbitModel::Sgp8Sdp8, runModel<Sgp8>, runModel<Sdp8>},
        SelectionCase{"Sdp8At6_39", 6.39, OrbitModel::Sgp8Sdp8, runModel<Sdp8>, runModel<Sgp8>}),
    [](const auto &info) { return std::string(info.param.name); });

// Expects one initialisation on the first propagation after each load or model change, and none
// for further propagations of the same set.
TEST(PropagatorTest, InitialisesOnceAfterEachLoad)
{
    const ElementSet set = test::elementsFromValues(51.6, 10, 0.001, 20, 30, 15.5, 1e-4);
    Propagator propagator;
    // With nothing loaded, propagation fails without initialising.
    EXPECT_FALSE(propagator.propagate(set.epochJD));
    EXPECT_EQ(propagator.initialisations(), 0);

    propagator.load(set);
    const auto first = propagator.propagate(set.epochJD + 0.1);
    ASSERT_TRUE(first);
    ASSERT_TRUE(propagator.propagate(set.epochJD + 0.2));
    EXPECT_EQ(propagator.initialisations(), 1);
    EXPECT_FALSE(propagator.workingSet().needsInitialisation);

    // The same set loaded again is initialised again, with the same result.
    propagator.load(set);
    EXPECT_TRUE(propagator.workingSet().needsInitialisation);
    const auto again = propagator.propagate(set.epochJD + 0.1);
    ASSERT_TRUE(again);
    EXPECT_EQ(propagator.initialisations(), 2);
    // Exact equality: reinitialising the same set must reproduce the first result bit for bit,
    // carrying nothing over from the earlier run.
    EXPECT_EQ(again->position.x, first->position.x);

    // A change of model setting takes effect on the next call, initialised.
    propagator.setModel(OrbitModel::Sgp8Sdp8);
    // There is no reload here: the model change alone makes the next call initialise with the new
    // pair.
    const auto sgp8 = propagator.propagate(set.epochJD + 0.1);
    EXPECT_EQ(propagator.initialisations(), 3);
    Propagator fresh;
    fresh.setModel(OrbitModel::Sgp8Sdp8);
    fresh.load(set);
    ASSERT_TRUE(sgp8);
    // The reference sets the model before loading, so the order of setModel and load must not
    // change the result.
    EXPECT_EQ(sgp8->position.x, fresh.propagate(set.epochJD + 0.1)->position.x);
}

// AO-10 is a resonant deep-space orbit, so its result comes from an integration. Going to day 10,
// reloading, then asking for day 3 must match a fresh propagator exactly.
TEST(PropagatorTest, ReloadRestartsTheResonanceIntegrationAtEpoch)
{
    // Stepping the integrator back from a later time gives a slightly
    // different answer than integrating out from epoch; a reload must not
    // carry the earlier integration over.
    const ElementSet set = test::ao10();
    const double later = set.epochJD + 10, target = set.epochJD + 3;
    Propagator fresh;
    fresh.load(set);
    const auto expected = fresh.propagate(target);

    Propagator used;
    used.load(set);
    ASSERT_TRUE(used.propagate(later));
    used.load(set);
    const auto state = used.propagate(target);
    ASSERT_TRUE(state && expected);
    EXPECT_EQ(state->position.x, expected->position.x);
    EXPECT_EQ(state->position.y, expected->position.y);
}

// The spoilers write the converted fields after conversion, so the propagator receives the bad
// values as they are.
struct BadElements {
    const char *name;
    std::function<void(ElementSet &)> spoil;
};

// Parameters: the spoiler, the model setting, and whether the good set is AO-10 or a 15.5 rev/day
// near-earth orbit.
class BadElementsTest
    : public ::testing::TestWithParam<std::tuple<BadElements, OrbitModel, bool>> {};

TEST_P(BadElementsTest, FailIsReportedAndTheNextSatelliteIsRight)
{
    const auto &[bad, setting, deepSpace] = GetParam();
    const ElementSet good = deepSpace ? test::ao10()
                                      : test::elementsFromValues(51.6, 10, 0.001, 20, 30, 15.5, 1e-4);
    ElementSet spoilt = good;
    bad.spoil(spoilt);

    Propagator propagator;
    propagator.setModel(setting);
    propagator.load(spoilt);
    // A second call at another time must fail too, so a failed initialisation is not kept as done.
    EXPECT_FALSE(propagator.propagate(good.epochJD + 0.5));
    EXPECT_FALSE(propagator.propagate(good.epochJD + 1.5));

    // The good set loaded into the same propagator must give exactly what a fresh one gives.
    propagator.load(good);
    const auto state = propagator.propagate(good.epochJD + 0.5);
    Propagator fresh;
    fresh.setModel(setting);
    fresh.load(good);
    const auto expected = fresh.propagate(good.epochJD + 0.5);
    ASSERT_TRUE(state && expected);
    EXPECT_EQ(state->position.x, expected->position.x);
    EXPECT_EQ(state->velocity.z, expected->velocity.z);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// 12 spoilers × 2 settings × 2 orbit kinds = 48 instances. For the perigee case, e = 0.9 on
// AO-10's semi-major axis of about 26,100 km gives a perigee near 2,600 km. At 15.5 rev/day the
// axis is about 6,800 km, so e = 0.2 gives about 5,400 km. Both perigees lie inside the earth.
INSTANTIATE_TEST_SUITE_P(
    AllModels, BadElementsTest,
    ::testing::Combine(
        ::testing::Values(
            BadElements{"EccentricityOne", [](ElementSet &s) { s.eccentricity = 1; }},
            BadElements{"EccentricityAboveOne", [](ElementSet &s) { s.eccentricity = 1.3; }},
            BadElements{"NegativeEccentricity", [](ElementSet &s) { s.eccentricity = -0.01; }},
            BadElements{"ZeroMeanMotion", [](ElementSet &s) { s.meanMotion = 0; }},
            BadElements{"NegativeMeanMotion", [](ElementSet &s) { s.meanMotion = -0.05; }},
            BadElements{"PerigeeBelowSurface",
                        [](ElementSet &s) { s.eccentricity = s.deepSpace ? 0.9 : 0.2; }},
            BadElements{"NaNInclination", [](ElementSet &s) { s.inclination = kNaN; }},
            BadElements{"NaNNode", [](ElementSet &s) { s.raan = kNaN; }},
            BadElements{"InfiniteBstar", [](ElementSet &s) { s.bstar = kInf; }},
            BadElements{"NaNMeanAnomaly", [](ElementSet &s) { s.meanAnomaly = kNaN; }},
            BadElements{"NaNEpoch", [](ElementSet &s) { s.epoch = kNaN; }},
            BadElements{"NaNEpochJulianDate", [](ElementSet &s) { s.epochJD = kNaN; }}),
        ::testing::Values(OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8),
        ::testing::Bool()),
    [](const auto &info) {
        // Names run spoiler, setting, then orbit kind, as in EccentricityOneSgp4Sdp4Deep.
        return std::string(std::get<0>(info.param).name)
               + (std::get<1>(info.param) == OrbitModel::Sgp4Sdp4 ? "Sgp4Sdp4" : "Sgp8Sdp8")
               + (std::get<2>(info.param) ? "Deep" : "Near");
    });

// Both sets are resonant deep-space orbits.
TEST(PropagatorTest, UnusableTimesFailWithoutHanging)
{
    for (const ElementSet &set : {test::ao10(), test::goes14()}) {
        Propagator propagator;
        propagator.load(set);
        // The resonance integration would step for ever towards these.
        EXPECT_FALSE(propagator.propagate(1e300));
        EXPECT_FALSE(propagator.propagate(kInf));
        EXPECT_FALSE(propagator.propagate(kNaN));
        // After the three failures the loaded set still propagates, without a reload.
        EXPECT_TRUE(propagator.propagate(set.epochJD + 1));
    }
}

TEST(PropagatorTest, DecayedOrbitStaysWithoutState)
{
    // Very high drag: the orbit decays within days. From then on there is no
    // state; the drag terms must not bring the satellite back.
    const ElementSet lowOrbit = test::elementsFromValues(51.6, 10, 0.0005, 200, 30, 16.3, 5e-3);
    // At 2.28 rev/day, a period of about 632 minutes, this orbit is on the deep-space side, so
    // decay is checked on both sides of the boundary.
    const ElementSet transferOrbit = test::elementsFromValues(20, 10, 0.73, 200, 30, 2.28, 0.5);
    for (const ElementSet &set : {lowOrbit, transferOrbit}) {
        for (OrbitModel setting : {OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8}) {
            SCOPED_TRACE(testing::Message() << set.meanMotionRevPerDay << " rev/day, model "
                                            << int(setting));
            Propagator propagator;
            propagator.setModel(setting);
            propagator.load(set);
            ASSERT_TRUE(propagator.propagate(set.epochJD));
            bool decayed = false;
            // This makes 1,601 propagations, six hours apart.
            for (double days = 0; days <= 400; days += 0.25) {
                const auto state = propagator.propagate(set.epochJD + days);
                if (decayed) {
                    ASSERT_FALSE(state) << "back after decay at day " << days;
                }
                // A state after decay has already failed the assertion, so decayed stays true once
                // set and the final check sees it.
                decayed = !state;
                if (state) {
                    // position.w is the vector's length, so no reported state may lie inside the
                    // earth.
                    EXPECT_GE(state->position.w, kEarthRadiusKm);
                }
            }
            EXPECT_TRUE(decayed);
        }
    }
}

} // namespace
} // namespace velkora::orbit
