/*
 * Keeps the tracker's time as a count of days and turns it into display text. SystemClock reads
 * the PC's local time as calendar days, and setFromLocalTime converts that value into tracker
 * days. dateText and timeText split the stored value into a day and a second of that day.
 */
#include "tracker/TrackerClock.h"

#include <QDateTime>

#include <cmath>

namespace velkora::tracker {

namespace {

constexpr double kUnixEpochCalendarDays = 25569; // 1970-01-01 as days since 1899-12-30

// Day number and second of the day, rounded to the whole second so that
// 59.9996 s never shows as "60".
struct DaySecond {
    qint64 day;
    qint64 second;
};

DaySecond splitDays(double days)
{
    const qint64 total = std::llround(days * 86400.0);
    // Seconds are rounded before the split, so 0.9999999 days gives day 1, second 0. Negative
    // totals step down, so -1 s gives day -1, second 86399.
    const qint64 day = total >= 0 ? total / 86400 : -((-total + 86399) / 86400);
    return {day, total - day * 86400};
}

} // namespace

double SystemClock::localNow() const
{
    const QDateTime now = QDateTime::currentDateTime();
    // Adding the UTC offset makes the result count local wall-clock time rather than UTC.
    const double localMs = static_cast<double>(now.toMSecsSinceEpoch()) + now.offsetFromUtc() * 1000.0;
    return localMs / 86400000.0 + kUnixEpochCalendarDays;
}

void TrackerClock::setFromLocalTime(double localCalendarDays)
{
    // Subtracts displayShift() and a fixed count of days to turn calendar days into tracker days.
    m_trackerTime = localCalendarDays - displayShift() - 28491;
}

void TrackerClock::setTrackerTime(double trackerDays)
{
    m_trackerTime = trackerDays;
}

QString TrackerClock::dateText() const
{
    // Tracker day 0 shows as 01.01.1978.
    return QDate(1978, 1, 1).addDays(splitDays(m_trackerTime).day).toString("dd.MM.yyyy");
}

QString TrackerClock::timeText() const
{
    const qint64 s = splitDays(m_trackerTime).second;
    return QString("%1:%2:%3 %4")
        .arg(s / 3600, 2, 10, QChar('0'))
        .arg(s / 60 % 60, 2, 10, QChar('0'))
        .arg(s % 60, 2, 10, QChar('0'))
        .arg(m_local ? "L" : "U");
}

QString hoursMinutes(double trackerDays)
{
    // The 1e-9 keeps a value just under a whole minute from flooring one minute early. Hours wrap
    // at 24.
    const qint64 minutes = static_cast<qint64>(std::floor((trackerDays - std::floor(trackerDays)) * 1440.0 + 1e-9));
    return QString("%1:%2").arg(minutes / 60 % 24, 2, 10, QChar('0')).arg(minutes % 60, 2, 10, QChar('0'));
}

} // namespace velkora::tracker
