#pragma once
// The tracker's clock: display time in UTC or local time, tracker time (days
// since 1978-01-01 00:00 in the display zone) and the Julian date, with the
// shifts that keep orbit computation in UTC whichever zone is shown.

#include <QString>

namespace velkora::tracker {

// Where the clock takes "now" from; tests give a fake.
class ClockSource {
public:
    virtual ~ClockSource() = default;
    // The PC's local time as a calendar date-time (days since 1899-12-30).
    virtual double localNow() const = 0;
};

class SystemClock : public ClockSource {
public:
    double localNow() const override;
};

enum class ClockMode { RealTime, Preview, MeanAnomaly };

class TrackerClock {
public:
    static constexpr double kCalendarToJulian = 2415018.5;

    void setZoneOffsetHours(double hours) { m_zoneOffsetHours = hours; }
    double zoneOffsetHours() const { return m_zoneOffsetHours; }
    void setShowsLocalTime(bool local) { m_local = local; }
    bool showsLocalTime() const { return m_local; }

    // Zone offset / 24 when the clock shows UTC, else 0.
    double displayShift() const { return m_local ? 0 : m_zoneOffsetHours / 24; }
    // 0 when the clock shows UTC, else zone offset / 24.
    double propagationShift() const { return m_local ? m_zoneOffsetHours / 24 : 0; }

    // Real time: display time = PC local time minus the display shift.
    void setFromLocalTime(double localCalendarDays);
    // Preview and MA move tracker time directly.
    void setTrackerTime(double trackerDays);

    double displayTime() const { return m_trackerTime + 28491; }
    double trackerTime() const { return m_trackerTime; }
    double julianDate() const { return m_trackerTime + 2443509.5; }
    // The UTC Julian date the propagators get.
    double utcJulianDate() const { return julianDate() - propagationShift(); }
    // Tracker time in UTC.
    double utcTrackerTime() const { return m_trackerTime - propagationShift(); }

    ClockMode mode = ClockMode::RealTime;

    // "dd.mm.yyyy" and "hh:nn:ss U" / "hh:nn:ss L".
    QString dateText() const;
    QString timeText() const;

private:
    double m_zoneOffsetHours = 0;
    bool m_local = false;
    double m_trackerTime = 0;
};

// "hh:nn" of a tracker time (the minute cut, not rounded).
QString hoursMinutes(double trackerDays);

} // namespace velkora::tracker
