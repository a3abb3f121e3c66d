#pragma once
// Computes a satellite as seen from the station: the working element set is
// loaded once (which forces the model's initialisation) and can then be
// computed at any number of moments.

#include "orbit/ObserverSite.h"
#include "orbit/PhysicalBounds.h"
#include "orbit/Squint.h"
#include "orbit/propagators/Propagator.h"
#include "tracker/StationSettings.h"
#include "tracker/TrackState.h"

namespace velkora::tracker {

class SatelliteCalculator {
public:
    void setModel(orbit::OrbitModel model) { m_propagator.setModel(model); }
    void setStation(const orbit::Station &station) { m_station = station; }
    const orbit::Station &station() const { return m_station; }

    // Elements outside any earth orbit are kept but never computed.
    void load(const orbit::ElementSet &set)
    {
        m_propagator.load(set);
        m_usable = orbit::elementsArePhysical(set);
    }
    const orbit::ElementSet &working() const { return m_propagator.workingSet(); }

    // Look angles, sub-satellite point, MA phase and orbit number of the
    // working set at a tracker time. False when its elements make the model
    // fail or the result is no earth orbit; the state is then left as it was.
    bool computeAt(double trackerTime, double propagationShift, TrackState &state);

private:
    orbit::Propagator m_propagator;
    orbit::Station m_station;
    bool m_usable = false;
};

// The squint of a computed state, seen from the station at a tracker time;
// nothing without squint data or when the geometry fails.
std::optional<double> squintOf(const orbit::SquintState &squint, const TrackState &state,
                               const StationSettings &station, double trackerTime, double propagationShift);

} // namespace velkora::tracker
