#pragma once
// Automatic selection of the main satellite by the priority list: a candidate
// above the horizon wins by priority; with none above it, a candidate above
// the minimum elevation whose AOS is less than 15 minutes away takes over.

#include <optional>
#include <vector>

namespace velkora::tracker {

struct Candidate {
    int satellite = 0;      // catalogue index
    double elevation = 0;   // at this tick, degrees
    double aosTime = 0;     // from its last pass computation, tracker days
};

// Candidates in priority order. Returns the satellite to switch to, or nothing
// to keep the main satellite.
std::optional<int> autoSelect(const std::vector<Candidate> &candidates, int mainSatellite,
                              double minimumElevation, double trackerTime);

} // namespace velkora::tracker
