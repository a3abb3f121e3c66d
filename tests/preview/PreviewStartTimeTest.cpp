/*
 * Tests PreviewStartTime, the model behind the start-time entries. It holds integer fields for the
 * calendar start and for the step interval, each clamped to its own range. startTrackerTime turns
 * the start into tracker days or into a refusal text, and intervalDays gives the step. fillPresent
 * loads a passed-in present time minus the display shift and sets the interval from a passed-in
 * mean motion, while setStepForLetterChoice changes only the interval.
 */
#include "preview/PreviewStartTime.h"

#include <gtest/gtest.h>

using namespace velkora::preview;

namespace {

constexpr double kMinute = 1.0 / 1440;

// The order of the calls does not decide validity: each field is only clamped to its own range,
// and impossible dates are caught later by startTrackerTime.
void setStart(PreviewStartTime &model, int day, int month, int year, int hour = 0, int minute = 0, int second = 0)
{
    model.setValue(StartField::Day, day);
    model.setValue(StartField::Month, month);
    model.setValue(StartField::Year, year);
    model.setValue(StartField::Hour, hour);
    model.setValue(StartField::Minute, minute);
    model.setValue(StartField::Second, second);
}

void setInterval(PreviewStartTime &model, int hours, int minutes, int seconds)
{
    model.setValue(StartField::IntervalHours, hours);
    model.setValue(StartField::IntervalMinutes, minutes);
    model.setValue(StartField::IntervalSeconds, seconds);
}

} // namespace

TEST(PreviewStartTime, IntervalInDaysWithZeroMeaningTwoMinutes)
{
    struct Case {
        int h, m, s;
        double days;
    };
    // 0.001388888888888889 is 2/1440, so an all-zero interval counts as two minutes rather than
    // zero.
    for (const Case c : {Case{0, 0, 0, 0.001388888888888889}, Case{0, 15, 0, 15 * kMinute},
                         Case{1, 30, 15, 1 / 24.0 + 30 * kMinute + 15 / 86400.0}, Case{0, 0, 1, 1 / 86400.0},
                         Case{12, 59, 59, 0.5 + 59 * kMinute + 59 / 86400.0}}) {
        PreviewStartTime model;
        setInterval(model, c.h, c.m, c.s);
        EXPECT_DOUBLE_EQ(model.intervalDays(), c.days) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST(PreviewStartTime, StartIsCalendarDateTimeInTrackerDays)
{
    PreviewStartTime model;
    setStart(model, 28, 6, 2025, 4, 48, 0);
    ASSERT_TRUE(model.startTrackerTime().trackerTime);
    // Tracker days hold the time of day as the fraction, so 04:48 adds 0.2 day.
    EXPECT_NEAR(*model.startTrackerTime().trackerTime, 17345.2, 1e-9); // 2025-06-28 04:48

    setStart(model, 29, 2, 2024, 23, 59, 59); // a leap day exists
    ASSERT_TRUE(model.startTrackerTime().trackerTime);
    // 29.02.2024 lies 485 days before 28.06.2025, hence day 16860; 86399 seconds is 23:59:59.
    EXPECT_NEAR(*model.startTrackerTime().trackerTime, 16860 + 86399 / 86400.0, 1e-9);
}

TEST(PreviewStartTime, DatesThatDoNotExistAreRefused)
{
    struct Case {
        int day, month, year;
        const char *refusal;
    };
    // Each day lies within 1 to 31 on its own, so only the date check refuses these; the text
    // gives day and month with two digits and the year with four.
    for (const Case c : {Case{31, 4, 2026, "31.04.2026 is not a valid date."},
                         Case{31, 6, 2025, "31.06.2025 is not a valid date."},
                         Case{29, 2, 2025, "29.02.2025 is not a valid date."},
                         Case{30, 2, 2024, "30.02.2024 is not a valid date."},
                         Case{31, 11, 1985, "31.11.1985 is not a valid date."}}) {
        PreviewStartTime model;
        setStart(model, c.day, c.month, c.year, 12);
        const StartTime start = model.startTrackerTime();
        EXPECT_FALSE(start.trackerTime) << c.refusal;
        EXPECT_EQ(start.refusal, c.refusal);
    }
}

TEST(PreviewStartTime, ArrowsStopAtTheEndsOfEachRange)
{
    struct Case {
        StartField field;
        int low, high;
    };
    for (const Case c : {Case{StartField::Day, 1, 31}, Case{StartField::Month, 1, 12},
                         Case{StartField::Year, 1985, 2085}, Case{StartField::Hour, 0, 23},
                         Case{StartField::Minute, 0, 59}, Case{StartField::Second, 0, 59},
                         Case{StartField::IntervalHours, 0, 12}, Case{StartField::IntervalMinutes, 0, 59},
                         Case{StartField::IntervalSeconds, 0, 59}}) {
        PreviewStartTime model;
        model.setValue(c.field, c.low);
        // Steps stop at the ends instead of wrapping, and setValue clamps an out-of-range value to
        // the nearest end, so high + 7 becomes high.
        model.stepField(c.field, -1);
        EXPECT_EQ(model.value(c.field), c.low);
        model.stepField(c.field, +1);
        EXPECT_EQ(model.value(c.field), c.low + 1);
        model.setValue(c.field, c.high + 7);
        EXPECT_EQ(model.value(c.field), c.high);
        model.stepField(c.field, +1);
        EXPECT_EQ(model.value(c.field), c.high);
        model.stepField(c.field, -1);
        EXPECT_EQ(model.value(c.field), c.high - 1);
    }
}

TEST(PreviewStartTime, FieldTextsAreABlankAndFixedDigits)
{
    PreviewStartTime model;
    setStart(model, 5, 1, 1985, 0, 9, 0);
    setInterval(model, 12, 0, 7);
    // Each text is a blank followed by zero-padded digits: four for the year and two for every
    // other field.
    EXPECT_EQ(model.fieldText(StartField::Day), " 05");
    EXPECT_EQ(model.fieldText(StartField::Month), " 01");
    EXPECT_EQ(model.fieldText(StartField::Year), " 1985");
    EXPECT_EQ(model.fieldText(StartField::Hour), " 00");
    EXPECT_EQ(model.fieldText(StartField::Minute), " 09");
    EXPECT_EQ(model.fieldText(StartField::IntervalHours), " 12");
    EXPECT_EQ(model.fieldText(StartField::IntervalMinutes), " 00");
    EXPECT_EQ(model.fieldText(StartField::IntervalSeconds), " 07");
}

TEST(PreviewStartTime, PresentIsLocalTimeMinusDisplayShiftWithoutSeconds)
{
    // 2026-01-01 00:30:37 local, clock showing UTC two hours behind: 31.12.2025 22:30:00.
    const double local = 46023 + (30 * 60 + 37) / 86400.0;
    PreviewStartTime model;
    EXPECT_FALSE(model.filled());
    model.setValue(StartField::Second, 44);
    // 15.5 is the mean motion in rev/day, which only sets the interval and does not change the
    // start fields.
    model.fillPresent(local, 2 / 24.0, 15.5);
    EXPECT_TRUE(model.filled());
    const int expected[] = {31, 12, 2025, 22, 30, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(model.value(static_cast<StartField>(i)), expected[i]) << i;

    // Showing local time there is no shift; a time a hair before the minute counts as the minute.
    model.fillPresent(46023 + 12 / 24.0 - 0.0004 / 86400, 0, 15.5);
    EXPECT_EQ(model.value(StartField::Day), 1);
    EXPECT_EQ(model.value(StartField::Hour), 12);
    EXPECT_EQ(model.value(StartField::Minute), 0);
}

TEST(PreviewStartTime, StepFollowsTheMeanMotion)
{
    struct Case {
        double meanMotion;
        int fillMinutes, letterMinutes;
    };
    // Up to 6.4 rev/day both the fill and the letter choice give 15 minutes; above that the fill
    // gives 2 and the letter choice 1. The fill also zeroes the interval's hours and seconds.
    for (const Case c : {Case{1.0027, 15, 15}, Case{6.4, 15, 15}, Case{6.41, 2, 1}, Case{15.5, 2, 1}}) {
        PreviewStartTime model;
        setInterval(model, 3, 40, 20);
        model.fillPresent(46023.5, 0, c.meanMotion);
        EXPECT_EQ(model.value(StartField::IntervalHours), 0);
        EXPECT_EQ(model.value(StartField::IntervalMinutes), c.fillMinutes) << c.meanMotion;
        EXPECT_EQ(model.value(StartField::IntervalSeconds), 0);

        setStart(model, 3, 4, 2030, 5, 6, 7);
        setInterval(model, 3, 40, 20);
        // The letter choice replaces only the interval; the start set just before, 03.04.2030
        // 05:06:07, is left unchanged.
        model.setStepForLetterChoice(c.meanMotion);
        EXPECT_DOUBLE_EQ(model.intervalDays(), c.letterMinutes * kMinute) << c.meanMotion;
        EXPECT_EQ(model.fieldText(StartField::Year), " 2030"); // the start stays
        EXPECT_EQ(model.value(StartField::Second), 7);
    }
}

TEST(PreviewStartTime, CaptionNamesTheZone)
{
    // The letter follows the zone shown: U when the clock shows UTC, L when it shows local time.
    EXPECT_EQ(PreviewStartTime::caption(false), "Start Time (U)");
    EXPECT_EQ(PreviewStartTime::caption(true), "Start Time (L)");
}
