#pragma once
// Time arithmetic of the orbit code: Julian dates, element-set epochs and
// Greenwich mean sidereal time.

namespace velkora::orbit {

// Tracker time counts days since 1978-01-01 00:00; this is its Julian date.
inline constexpr double kTrackerEpochJD = 2443509.5;
// The platform's calendar date-time (days since 1899-12-30) minus this is tracker time.
inline constexpr double kCalendarToTrackerDays = 28491;

// Julian date of January 0.0 of the year.
double julianDateOfYear(int year);

// Julian date of an epoch written YYDDD.dddddddd; the two-digit year belongs to
// the century of the clock's year at program start (2000 for 2000-2099).
double julianDateOfEpoch(double epoch, int century);

// The century that two-digit epoch years belong to: 2000 for 2000-2099.
int centuryOfYear(int year);

// Greenwich mean sidereal angle of a Julian date, radians in [0, 2 pi).
double siderealTime(double jd);

struct EpochSiderealTime {
    double theta = 0;          // radians in [0, 2 pi)
    double daysSince1950 = 0;  // JD - 2433281.5, for the deep-space model
};

// Sidereal time of an epoch; here two-digit years of 57 and above are 19xx.
EpochSiderealTime siderealTimeOfEpoch(double epoch);

} // namespace velkora::orbit
