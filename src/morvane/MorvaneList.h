#pragma once
// The satellites of Morvane's list as the tick left them: each line is put
// together from the state the engine's tick computed for its satellite (with
// its squint) and the engine's pass data.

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

    // Remakes the rows after a tick; a satellite the models cannot compute
    // keeps its name and mark with "--" in its fields.
    void update();
    // The elements, the station or the orbit model changed: start the rows afresh.
    void reset() { m_satellites.clear(); }
    const std::vector<ListRow> &rows() const { return m_rows; }

private:
    void follow();

    const tracker::TrackerSession &m_session;
    const tracker::TrackingEngine &m_engine;
    std::vector<int> m_satellites; // the tracking list the rows were made for
    std::vector<ListRow> m_rows;
};

} // namespace velkora::morvane
