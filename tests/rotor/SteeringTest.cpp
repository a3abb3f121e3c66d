// Steering: command angles, position-change and interval modes, auto park.

#include "rotor/RotorSteering.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace velkora::rotor;

namespace {

// Each case lists the raw target, the two corrections and the rotor type, then the azimuth and
// elevation that commandAngles must produce from them.
struct AnglesCase {
    const char *what;
    RotorTarget target;
    double azimuthCorrection, elevationCorrection;
    bool rotor450;
    double azimuth, elevation;
};

class CommandAnglesCases : public ::testing::TestWithParam<AnglesCase> {};

TEST_P(CommandAnglesCases, CorrectedAndKeptInRange)
{
    const AnglesCase &c = GetParam();
    RotorSettings settings;
    settings.azimuthCorrection = c.azimuthCorrection;
    settings.elevationCorrection = c.elevationCorrection;
    settings.rotor450 = c.rotor450;
    // The plan argument is empty, so neither flip nor the second plan member is set, and no case
    // may come back flipped.
    const CommandAngles angles = commandAngles(c.target, settings, {});
    EXPECT_DOUBLE_EQ(angles.azimuth, c.azimuth) << c.what;
    EXPECT_DOUBLE_EQ(angles.elevation, c.elevation) << c.what;
    EXPECT_FALSE(angles.flipped);
}

// Worked cases: 355 + 10 = 365 wraps to 5 on a plain rotor but stays 365 on a 450 rotor; 3 - 5 =
// -2 becomes 358 on both; elevations of -2 and 10 - 15 = -5 are both raised to 0.
INSTANTIATE_TEST_SUITE_P(
    Rotor, CommandAnglesCases,
    ::testing::Values(AnglesCase{"below the horizon", {100, -2}, 0, 0, false, 100, 0},
                      AnglesCase{"correction below 0", {100, 10}, 0, -15, false, 100, 0},
                      AnglesCase{"wraps past 360", {355, 10}, 10, 0, false, 5, 10},
                      AnglesCase{"wraps below 0", {3, 10}, -5, 0, false, 358, 10},
                      AnglesCase{"450 rotor keeps 365", {355, 10}, 10, 0, true, 365, 10},
                      AnglesCase{"450 rotor wraps below 0", {3, 10}, -5, 0, true, 358, 10}));

// With flip set and a flipping plan, 30/20 becomes 30 + 180 = 210 and 180 - 20 = 160, and 250 +
// 180 = 430 comes back as 70. With a 450 rotor and the second plan member set, 40 is sent as 400
// and 300 stays 300; without that member, 40 stays 40.
TEST(CommandAngles, FlipTurnsOverTheTopAndOverlapUsesTheRange)
{
    RotorSettings settings;
    settings.flip = true;
    const CommandAngles flipped = commandAngles({30, 20}, settings, {true, false});
    EXPECT_DOUBLE_EQ(flipped.azimuth, 210);
    EXPECT_DOUBLE_EQ(flipped.elevation, 160);
    EXPECT_TRUE(flipped.flipped);
    EXPECT_DOUBLE_EQ(commandAngles({250, 20}, settings, {true, false}).azimuth, 70);

    settings.flip = false;
    settings.rotor450 = true;
    EXPECT_DOUBLE_EQ(commandAngles({40, 20}, settings, {false, true}).azimuth, 400);
    EXPECT_DOUBLE_EQ(commandAngles({300, 20}, settings, {false, true}).azimuth, 300);
    EXPECT_DOUBLE_EQ(commandAngles({40, 20}, settings, {false, false}).azimuth, 40);
}

// One entry for each call of the send callback, in call order.
struct Sent {
    double azimuth, elevation;
};

class Steering : public ::testing::Test {
protected:
    // Server use is switched on here because without it nothing is sent at all.
    Steering() { steering.setServerInUse(true); }

    // Only the position and the minimum elevation are set; tracker time, next AOS and the LOS mark
    // keep their defaults.
    SteeringInput at(double azimuth, double elevation, double minimum = 0)
    {
        SteeringInput input;
        input.position = {azimuth, elevation};
        input.minimumElevation = minimum;
        return input;
    }

    RotorSettings settings;
    std::vector<Sent> sent;
    // Declared after settings and sent, so both exist before the steering and its callback use
    // them; the tests change settings after construction and expect the steering to see those
    // changes.
    RotorSteering steering{settings, [this](double az, double el) { sent.push_back({az, el}); }};
};

// The first step always sends. 359 to 1 is a move of 2 through north, which reaches the minimum
// change of 2, so the azimuth is sent 2/2 = 1 ahead of the new position.
TEST_F(Steering, PositionChangeCrossesNorthTheShortWay)
{
    settings.mode = UpdateMode::PositionChange;
    settings.minimumChange = 2;
    steering.positionChangeStep(at(359, 30));
    steering.positionChangeStep(at(1, 30));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(sent[1].azimuth, 2);   // 1 + 2/2 ahead, clockwise
    EXPECT_DOUBLE_EQ(sent[1].elevation, 30); // elevation did not move: kept
}

// From the last sent 100/10, 101/11 moves 1 in each, below 2. At 101/13 only the elevation has
// moved 3, so it is sent as 13 + 2/2 = 14 while the azimuth stays at 100.
TEST_F(Steering, PositionChangeMovesOnlyTheComponentThatChanged)
{
    settings.minimumChange = 2;
    steering.positionChangeStep(at(100, 10));
    steering.positionChangeStep(at(101, 11));  // below both thresholds
    steering.positionChangeStep(at(101, 13));  // elevation moved by 3
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(sent[1].azimuth, 100);
    EXPECT_DOUBLE_EQ(sent[1].elevation, 14);
}

// With the gain-related rule the azimuth threshold is 2 / cos(elevation): at 60 degrees that is 4,
// so 3.9 is too little and 4.1 sends 104.1 + 4/2 = 106.1. After resetTickCounter the next step
// sends again, as the count going from 2 to 4 shows.
TEST_F(Steering, GainRelatedRuleWidensTheAzimuthThreshold)
{
    settings.minimumChange = 2;
    settings.rule = AzimuthRule::GainRelated;
    steering.positionChangeStep(at(100, 60));
    steering.positionChangeStep(at(103.9, 60)); // threshold at 60 degrees is 4
    EXPECT_EQ(sent.size(), 1u);
    steering.positionChangeStep(at(104.1, 60));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NEAR(sent[1].azimuth, 106.1, 1e-9);

    // From 89 degrees up the threshold stays that of 89 degrees.
    const double at89 = 2 / std::cos(89 * M_PI / 180);
    steering.resetTickCounter();
    steering.positionChangeStep(at(0, 89.5));
    steering.positionChangeStep(at(at89 + 0.5, 89.5));
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_NEAR(sent[3].azimuth, at89 + 0.5 + at89 / 2, 1e-9);
}

// Dropping below the minimum of 0 sends the park position 180/10 once, and the reported target
// elevation is held at 0; the later -2 sends nothing more.
TEST_F(Steering, AutoParkOncePerPass)
{
    settings.autoPark = true;
    settings.parkAzimuth = 180;
    settings.parkElevation = 10;
    steering.positionChangeStep(at(100, 20));
    steering.positionChangeStep(at(110, -1));
    steering.positionChangeStep(at(111, -2));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(sent[1].azimuth, 180);
    EXPECT_DOUBLE_EQ(sent[1].elevation, 10);
    EXPECT_DOUBLE_EQ(steering.target().elevation, 0);
    EXPECT_TRUE(steering.parked());
    // The next pass clears the mark, so its end parks again.
    steering.positionChangeStep(at(200, 5));
    steering.positionChangeStep(at(210, -1));
    EXPECT_EQ(sent.size(), 4u);
}

// When parked is already marked, a position below the horizon sends nothing.
TEST_F(Steering, ChoiceByLetterDoesNotParkASatelliteThatIsDown)
{
    settings.autoPark = true;
    steering.markParked();
    steering.positionChangeStep(at(10, -5));
    EXPECT_TRUE(sent.empty());
}

// With the LOS mark set, the step sends nothing even though -1 is above the minimum of -3.
TEST_F(Steering, LosMarkStopsPositionChangeSteering)
{
    SteeringInput input = at(100, -1, -3);
    input.losMark = true;
    steering.positionChangeStep(input);
    EXPECT_TRUE(sent.empty());
    input.losMark = false;
    steering.positionChangeStep(input); // -1 is above the minimum of -3
    EXPECT_EQ(sent.size(), 1u);
}

// Times are in days, so 1.0 / 86400 is one second: 901 seconds before AOS nothing is sent, 899
// seconds before it the pre-position goes out.
TEST_F(Steering, IntervalStepPrePositionsOnlyShortlyBeforeAos)
{
    SteeringInput input = at(100, -1, -3);
    input.trackerTime = 10;
    input.nextAosTime = 10 + 901.0 / 86400;
    steering.intervalStep(input);
    EXPECT_TRUE(sent.empty());
    input.nextAosTime = 10 + 899.0 / 86400;
    steering.intervalStep(input);
    EXPECT_EQ(sent.size(), 1u);
}

// With a 10 s interval and one call per simulated second, tick 0 is due and the following due
// ticks are 10 to 12 calls apart.
TEST_F(Steering, IntervalTickSendsOnceEveryInterval)
{
    settings.updateInterval = 10;
    std::vector<int> dueTicks;
    const double second = 1.0 / 86400;
    for (int t = 0; t < 25; ++t) {
        if (steering.intervalTick(1000 + t * second, 1000, true))
            dueTicks.push_back(t);
    }
    ASSERT_GE(dueTicks.size(), 3u);
    EXPECT_EQ(dueTicks[0], 0);
    for (std::size_t i = 1; i < dueTicks.size(); ++i) {
        EXPECT_GE(dueTicks[i] - dueTicks[i - 1], 10);
        EXPECT_LE(dueTicks[i] - dueTicks[i - 1], 12);
    }
    // Rotor switch off: counted, never due.
    RotorSteering off(settings, {});
    EXPECT_FALSE(off.intervalTick(1000, 1000, false));
}

// Second-instance mode blocks steps, park, fixed sends and correction resends alike.
TEST_F(Steering, SecondInstanceSendsNothingAtAll)
{
    steering.setSecondInstance(true);
    steering.positionChangeStep(at(100, 20));
    steering.park();
    steering.sendFixed({10, 10});
    steering.adjustAzimuthCorrection(1);
    EXPECT_TRUE(sent.empty());
}

// The flipping plan makes the tracked 30/20 go out flipped with a yellow label; a fixed send goes
// out unflipped at 30, resets the label to normal and leaves the plan's flip set.
TEST_F(Steering, ParkAndManualAreNeverFlippedAndKeepThePlan)
{
    settings.flip = true;
    steering.setMainPlan({true, false});
    steering.positionChangeStep(at(30, 20));
    EXPECT_EQ(steering.labelColour(), RotorLabelColour::Yellow);
    steering.sendFixed({30, 20});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_DOUBLE_EQ(sent[1].azimuth, 30);
    EXPECT_EQ(steering.labelColour(), RotorLabelColour::Normal);
    EXPECT_TRUE(steering.mainPlan().flip);
}

// Each correction change resends the last target at once: 20 + 0.1 = 20.1 for elevation, then 100
// - 1 = 99 for azimuth.
TEST_F(Steering, CorrectionStepResendsTheTarget)
{
    steering.sendFixed({100, 20});
    steering.adjustElevationCorrection(0.1);
    steering.adjustAzimuthCorrection(-1);
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_NEAR(sent[1].elevation, 20.1, 1e-9);
    EXPECT_NEAR(sent[2].azimuth, 99, 1e-9);
}

TEST_F(Steering, WithoutServerUseNothingLeaves)
{
    steering.setServerInUse(false);
    steering.sendFixed({100, 20});
    EXPECT_TRUE(sent.empty());
}

} // namespace
