/*
 * Tests PassPreview, which puts the engine's clock into preview mode and drives it. open shows the
 * start-time entries, and each complete entry sets the tracker time and recomputes the main
 * satellite. step moves the clock by the interval, leave returns to real time, and letterChosen
 * resets the interval for a newly chosen main satellite. Satellite positions are checked against
 * the fixture's stateAt, which computes them independently at a UTC time.
 */
#include "PreviewFixture.h"

using namespace velkora;
using preview::StartField;
using tracker::ClockMode;

namespace {

// Tracker times are counted in days, so one minute is 1/1440.
constexpr double kMinute = 1.0 / 1440;
constexpr double kTolerance = 1e-9; // days, well below a millisecond

} // namespace

class PassPreviewTest : public testsupport::PreviewFixture {};

TEST_F(PassPreviewTest, LocalStartMeansLocalClockAndUtcComputation)
{
    startEngine(2, true);
    // A two-hour UTC offset becomes a propagation shift of 2/24 day.
    ASSERT_DOUBLE_EQ(engine->clock().propagationShift(), 2 / 24.0);
    passPreview->open();
    EXPECT_EQ(passPreview->caption(), "Start Time (L)");

    enterStart(28, 6, 2025, 12, 0, 0);
    ASSERT_TRUE(passPreview->start().trackerTime);
    // 28.06.2025 04:48 is 17345.2 in tracker days, so 12:00 on the same day is 17345.5.
    const double noon = 17345.5;
    EXPECT_NEAR(engine->clock().trackerTime(), noon, kTolerance);
    EXPECT_EQ(engine->clock().timeText(), "12:00:00 L");

    // In local mode the tracker time is local, so the satellite is computed at 17345.5 - 2/24,
    // which is 10:00 UTC.
    const tracker::TrackState expected = stateAt(noon - engine->clock().propagationShift());
    EXPECT_NEAR(engine->mainState().azimuth, expected.azimuth, 1e-6);
    EXPECT_NEAR(engine->mainState().elevation, expected.elevation, 1e-6);
    EXPECT_NEAR(engine->mainState().longitude, expected.longitude, 1e-6);
    // Not the satellite at 12:00 UTC: the ISS moves far in two hours.
    EXPECT_GT(std::abs(stateAt(noon).longitude - expected.longitude), 1.0);
}

TEST_F(PassPreviewTest, StepsMoveTheClockAndRecomputeTheSatellite)
{
    startEngine();
    passPreview->open();
    EXPECT_EQ(passPreview->caption(), "Start Time (U)");
    enterStart(28, 6, 2025, 4, 48, 0);
    passPreview->startTime().setValue(StartField::IntervalMinutes, 2);
    ASSERT_TRUE(passPreview->start().trackerTime);

    // Starting from 04:48 with a two-minute interval, step(+1, true) moves ten minutes and
    // step(-1, false) moves back two, ending at 17345.2 plus 8 minutes.
    passPreview->step(+1, true);
    EXPECT_NEAR(engine->clock().trackerTime(), 17345.2 + 10 * kMinute, kTolerance);
    passPreview->step(-1, false);
    EXPECT_NEAR(engine->clock().trackerTime(), 17345.2 + 8 * kMinute, kTolerance);
    EXPECT_NEAR(engine->mainState().azimuth, stateAt(17345.2 + 8 * kMinute).azimuth, 1e-6);

    // A zero interval steps as two minutes, so the clock falls to 6 minutes past the start;
    // stepping keeps preview mode and the tick stays stopped.
    passPreview->startTime().setValue(StartField::IntervalMinutes, 0);
    passPreview->step(-1, false);
    EXPECT_NEAR(engine->clock().trackerTime(), 17345.2 + 6 * kMinute, kTolerance);
    EXPECT_EQ(engine->clock().mode, ClockMode::Preview);
    EXPECT_FALSE(engine->tickRunning());
}

TEST_F(PassPreviewTest, RefusedDateLeavesTheClockWhereItWas)
{
    startEngine();
    passPreview->open();
    const double before = engine->clock().trackerTime();
    enterStart(31, 4, 2026, 12, 0, 0);
    const preview::StartTime start = passPreview->start();
    EXPECT_FALSE(start.trackerTime);
    // 31 April does not exist, so the start carries the refusal text and no time, and the clock is
    // left where it was.
    EXPECT_EQ(start.refusal, "31.04.2026 is not a valid date.");
    EXPECT_EQ(engine->clock().trackerTime(), before);
    EXPECT_EQ(engine->clock().mode, ClockMode::Preview);
}

TEST_F(PassPreviewTest, OnlyTheFirstOpeningOrMaFillsThePresent)
{
    startEngine(2, false);
    // PC local 06:48:30 with the zone two hours ahead: the UTC clock shows 04:48.
    clock.now = 17345.2 + 28491 + 2 / 24.0 + 30 / 86400.0;
    passPreview->open();
    EXPECT_EQ(passPreview->startTime().fieldText(StartField::Hour), " 04");
    EXPECT_EQ(passPreview->startTime().fieldText(StartField::Minute), " 48");
    EXPECT_EQ(passPreview->startTime().fieldText(StartField::Second), " 00");
    EXPECT_EQ(passPreview->startTime().value(StartField::IntervalMinutes), 2); // the ISS is a low orbit

    passPreview->startTime().setValue(StartField::Hour, 9);
    passPreview->startTime().setValue(StartField::IntervalSeconds, 30);
    // leave returns the clock to real time and restarts the tick; the edited hour 9 and the 30 s
    // interval stay in the model.
    passPreview->leave();
    EXPECT_EQ(engine->clock().mode, ClockMode::RealTime);
    EXPECT_TRUE(engine->tickRunning());

    clock.advanceSeconds(3600);
    passPreview->open();
    EXPECT_EQ(passPreview->startTime().value(StartField::Hour), 9);
    EXPECT_EQ(passPreview->startTime().value(StartField::IntervalSeconds), 30);

    passPreview->leave();
    // After fillPresent the next open refills the fields from the present: an hour later the hour
    // is 05, and the interval is reset by mean motion with no seconds.
    passPreview->fillPresent(); // entering MA
    passPreview->open();
    EXPECT_EQ(passPreview->startTime().value(StartField::Hour), 5);
    EXPECT_EQ(passPreview->startTime().value(StartField::IntervalSeconds), 0);
}

TEST_F(PassPreviewTest, LetterChoiceSetsTheStepForTheNewMainSatellite)
{
    startEngine();
    passPreview->open();
    enterStart(1, 2, 2027, 3, 4, 5);
    // With AO-10 as main satellite the step becomes 15 minutes, and with ISS one minute; the
    // entered start date is kept.
    engine->selectByLetter(1); // AO-10, a high orbit
    passPreview->letterChosen();
    EXPECT_DOUBLE_EQ(passPreview->startTime().intervalDays(), 15 * kMinute);
    engine->selectByLetter(0);
    passPreview->letterChosen();
    EXPECT_DOUBLE_EQ(passPreview->startTime().intervalDays(), kMinute);
    EXPECT_EQ(passPreview->startTime().value(StartField::Year), 2027);
}
