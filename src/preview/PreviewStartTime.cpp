/*
 * Holds nine integer fields, each clamped to its range, and converts between them and days. The
 * present, as calendar days, becomes date and time fields; the interval fields become days; the
 * start fields become tracker time. Calendar days count from 30 Dec 1899, and tracker time is that
 * count less the fixed kCalendarToTracker.
 */
#include "preview/PreviewStartTime.h"

#include <QDate>

#include <algorithm>
#include <cmath>

namespace velkora::preview {

namespace {

// One range per StartField, in the enum's order; setValue clamps to these.
constexpr std::array<FieldRange, kStartFieldCount> kRanges{{
    {1, 31}, {1, 12}, {1985, 2085}, {0, 23}, {0, 59}, {0, 59}, // start
    {0, 12}, {0, 59}, {0, 59},                                 // interval
}};

const QDate kCalendarZero(1899, 12, 30); // calendar date-times count days from here
constexpr double kCalendarToTracker = 28491;

// Satellites at up to this mean motion (rev/day) are stepped by 15 minutes.
constexpr double kHighOrbitMeanMotion = 6.4;

// Mean motion up to 6.4 rev/day, 0 included, gives 15 minutes; faster orbits get lowOrbitMinutes.
int stepMinutes(double meanMotionRevPerDay, int lowOrbitMinutes)
{
    return meanMotionRevPerDay <= kHighOrbitMeanMotion ? 15 : lowOrbitMinutes;
}

} // namespace

FieldRange rangeOf(StartField field)
{
    return kRanges[static_cast<int>(field)];
}

void PreviewStartTime::setValue(StartField field, int value)
{
    const FieldRange range = rangeOf(field);
    // Out-of-range values are clamped, e.g. Month 13 becomes 12.
    m_values[index(field)] = std::clamp(value, range.low, range.high);
}

void PreviewStartTime::stepField(StartField field, int direction)
{
    // At an end of the range the clamp undoes the step, so the value stays.
    setValue(field, value(field) + (direction > 0 ? 1 : -1));
}

QString PreviewStartTime::fieldText(StartField field) const
{
    const int digits = field == StartField::Year ? 4 : 2;
    // Zero-padded, e.g. Minute 5 gives " 05" and Year 2024 gives " 2024".
    return QString(" %1").arg(value(field), digits, 10, QChar('0'));
}

void PreviewStartTime::fillPresent(double localCalendarDays, double displayShiftDays, double meanMotionRevPerDay)
{
    // Whole seconds first, so that 12:34:59.9996 counts as 12:35.
    const auto totalSeconds = static_cast<qint64>(std::llround((localCalendarDays - displayShiftDays) * 86400.0));
    // Floor division, so times before the calendar zero still give a second of day in 0..86399: -1
    // s gives day -1 and second 86399, that is 23:59 on 29 Dec 1899.
    const qint64 day = totalSeconds >= 0 ? totalSeconds / 86400 : -((-totalSeconds + 86399) / 86400);
    const qint64 secondOfDay = totalSeconds - day * 86400;
    const QDate date = kCalendarZero.addDays(day);

    setValue(StartField::Day, date.day());
    setValue(StartField::Month, date.month());
    setValue(StartField::Year, date.year());
    setValue(StartField::Hour, static_cast<int>(secondOfDay / 3600));
    setValue(StartField::Minute, static_cast<int>(secondOfDay / 60 % 60));
    // E.g. 12:35:40 shows as 12:35:00.
    setValue(StartField::Second, 0);
    // Filling with the present also resets the interval: 15 minutes for high orbits, else 2.
    setInterval(0, stepMinutes(meanMotionRevPerDay, 2), 0);
    m_filled = true;
}

void PreviewStartTime::setStepForLetterChoice(double meanMotionRevPerDay)
{
    setInterval(0, stepMinutes(meanMotionRevPerDay, 1), 0);
}

void PreviewStartTime::setInterval(int hours, int minutes, int seconds)
{
    setValue(StartField::IntervalHours, hours);
    setValue(StartField::IntervalMinutes, minutes);
    setValue(StartField::IntervalSeconds, seconds);
}

double PreviewStartTime::intervalDays() const
{
    const double days = value(StartField::IntervalHours) / 24.0 + value(StartField::IntervalMinutes) / 1440.0 +
                        value(StartField::IntervalSeconds) / 86400.0;
    // Example: 0 h 15 min 0 s gives 15/1440, about 0.0104 days; all zeros step by
    // kZeroIntervalDays.
    return days == 0 ? kZeroIntervalDays : days;
}

StartTime PreviewStartTime::startTrackerTime() const
{
    const QDate date(value(StartField::Year), value(StartField::Month), value(StartField::Day));
    // QDate rejects days past the month's end, e.g. 31.02.2024 is refused as "31.02.2024 is not a
    // valid date."
    if (!date.isValid()) {
        return {std::nullopt, QString("%1.%2.%3 is not a valid date.")
                                  .arg(value(StartField::Day), 2, 10, QChar('0'))
                                  .arg(value(StartField::Month), 2, 10, QChar('0'))
                                  .arg(value(StartField::Year))};
    }
    const double dayFraction =
        (value(StartField::Hour) * 3600 + value(StartField::Minute) * 60 + value(StartField::Second)) / 86400.0;
    const double calendarDays = static_cast<double>(kCalendarZero.daysTo(date)) + dayFraction;
    // Example: 1 Jan 1900 00:00 is 2 calendar days, giving 2 - 28491 = -28489.
    return {calendarDays - kCalendarToTracker, {}};
}

QString PreviewStartTime::caption(bool localTime)
{
    return QString("Start Time (%1)").arg(localTime ? "L" : "U");
}

} // namespace velkora::preview
