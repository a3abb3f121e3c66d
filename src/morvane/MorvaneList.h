#pragma once
// The satellites of Morvane's list as the tick left them: every satellite of
// the tracking list is computed at the engine's clock (with its squint), and
// its line is put together with the engine's pass data.

#include "orbit/Squint.h"
#include "tracker/SatelliteCalculator.h"
#include "tracker/TrackingEngine.h"

#include <QString>

#include <vector>

namespace velkora::morvane {

struct ListRow {
    QString text;
    bool up = false; // above the horizon: drawn white, else silver
};

class MorvaneList {
public:
    MorvaneList(const tracker::TrackerSession &session, const tracker::TrackingEngine &engine);

    // Recomputes the rows after a tick; a satellite the models cannot compute
    // keeps its last row.
    void update();
    // The elements, the station or the orbit model changed: start the rows afresh.
    void reset() { m_satellites.clear(); }
    const std::vector<ListRow> &rows() const { return m_rows; }

private:
    void follow();

    const tracker::TrackerSession &m_session;
    const tracker::TrackingEngine &m_engine;
    tracker::SatelliteCalculator m_calculator;
    std::vector<int> m_satellites;              // the tracking list the rows were made for
    std::vector<orbit::SquintState> m_squint;   // per row
    std::vector<tracker::TrackState> m_states;  // per row
    std::vector<ListRow> m_rows;
};

} // namespace velkora::morvane
