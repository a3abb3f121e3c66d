#pragma once
// The next countdown event of one satellite: its AOS above the minimum
// elevation, or its LOS when it is above it now, and the highest elevation of
// that pass. The search steps through an elevation source, so it runs on real
// orbits as well as on elevations a test makes up.

#include "tracker/SatelliteCalculator.h"

#include <functional>
#include <optional>

namespace velkora::countdown {

enum class CountdownState : char {
    Aos = '+',  // below the minimum elevation; the event is its next AOS
    Los = '-',  // above it; the event is its LOS
    None = 'n', // geostationary, no AOS within a day, or no LOS within a day
    Uncomputable = 'x', // the elements cannot be computed now
};

struct CountdownEvent {
    CountdownState state = CountdownState::None;
    double eventTime = 0;    // tracker days
    double maxElevation = 0; // degrees
};

// Elevation in degrees at a tracker time; nothing when the orbit cannot be computed there.
using ElevationSource = std::function<std::optional<double>(double trackerTime)>;

struct OrbitShape {
    bool geostationary = false;
    double semiMajorAxis = 1; // earth radii; high orbits are searched with longer steps
};

inline constexpr double kSearchSpanDays = 1.0;

// A satellite whose elevation cannot be computed now is Uncomputable; one that
// cannot be computed somewhere on the way gets no event.
CountdownEvent searchEvent(const ElevationSource &elevationAt, OrbitShape shape, double now,
                           double minimumElevation);

// The same on the calculator's working set, refraction included as the
// calculator gives it; the calculator is the search's own.
CountdownEvent searchEvent(tracker::SatelliteCalculator &calculator, double now, double propagationShift,
                           double minimumElevation);

} // namespace velkora::countdown
