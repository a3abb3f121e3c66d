/*
 * Picks which satellite should become the main satellite, scanning the candidates in priority
 * order in two passes.
 */
#include "tracker/AutoSelection.h"

namespace velkora::tracker {

std::optional<int> autoSelect(const std::vector<Candidate> &candidates, int mainSatellite,
                              double minimumElevation, double trackerTime)
{
    for (const Candidate &c : candidates) {
        if (c.elevation > 0) {
            // The first candidate above the horizon decides; if that is the main satellite,
            // nothing changes.
            if (c.satellite == mainSatellite)
                return std::nullopt;
            return c.satellite;
        }
    }
    // 15 minutes as a fraction of a day: 15 / 1440 ≈ 0.0104 tracker days.
    constexpr double kSoon = 15.0 / 1440;
    for (const Candidate &c : candidates) {
        if (c.elevation <= minimumElevation)
            continue;
        // A main satellite above the minimum elevation ends the search, even if a lower-priority
        // candidate rises sooner.
        if (c.satellite == mainSatellite)
            return std::nullopt;
        if (c.aosTime >= trackerTime && c.aosTime - trackerTime < kSoon)
            return c.satellite;
    }
    return std::nullopt;
}

} // namespace velkora::tracker
