#pragma once
// A clock the test sets by hand, for the tracking engine.

#include "tracker/TrackerClock.h"

namespace velkora::testsupport {

// 2025-06-28 04:48 UTC, near the epochs of the sample element sets.
inline constexpr double kSampleTrackerTime = 17345.2;

struct FakeClock : tracker::ClockSource {
    double now = kSampleTrackerTime + 28491; // PC local time, calendar days
    double localNow() const override { return now; }
    void setTracker(double trackerDays, double zoneHours = 0) { now = trackerDays + 28491 + zoneHours / 24; }
    void advanceSeconds(double seconds) { now += seconds / 86400; }
};

} // namespace velkora::testsupport
