/*
 * Keeps one text row per tracked satellite, rebuilt on each update from the engine's tick state,
 * squint and pass data. update first calls follow, which compares the engine's tracking list with
 * the satellites the rows were made for and starts the rows afresh when they differ. reset clears
 * that saved list, so the next update starts afresh as well. Row k belongs to tracking entry k.
 */
#include "morvane/MorvaneList.h"

#include "morvane/MorvaneListLine.h"

namespace velkora::morvane {

MorvaneList::MorvaneList(const tracker::TrackerSession &session, const tracker::TrackingEngine &engine)
    : m_session(session), m_engine(engine)
{
}

// A changed tracking list starts the rows afresh.
void MorvaneList::follow()
{
    std::vector<int> satellites;
    for (const tracker::TrackingEntry &entry : m_engine.trackingList().entries)
        satellites.push_back(entry.satellite);
    // An empty saved list always counts as changed, so after reset the rows are reassigned even
    // for the same list.
    if (satellites == m_satellites && !m_satellites.empty())
        return;
    m_satellites = satellites;
    // Fresh rows are empty and not up until the loop in update fills them.
    m_rows.assign(m_satellites.size(), ListRow{});
}

void MorvaneList::update()
{
    follow();
    const tracker::TrackerClock &clock = m_engine.clock();
    const tracker::PassDisplay display = tracker::passDisplayOf(m_session.switches);
    for (std::size_t k = 0; k < m_satellites.size(); ++k) {
        const int entry = static_cast<int>(k);
        // The tick state and squint state are looked up by entry position, while the elements and
        // pass data use the satellite number.
        const std::optional<tracker::TrackState> &computed = m_engine.tickState(entry);
        const int s = m_satellites[k];
        ListLineInput input;
        input.name = QString::fromLatin1(m_session.elements.at(s).name.c_str());
        input.main = s == m_engine.mainSatellite();
        input.computed = computed.has_value();
        if (computed) {
            input.state = *computed;
            const auto squint = tracker::squintOf(m_engine.squintState(entry), input.state, m_session.station,
                                                  clock.trackerTime(), clock.propagationShift());
            // Without a squint the value is stored as 0 with hasSquint false, which the line shows
            // as "--".
            input.state.hasSquint = squint.has_value();
            input.state.squint = squint.value_or(0);
            input.pass = m_engine.passData(s);
        }
        input.display = display;
        input.now = clock.trackerTime();
        // Up only when computed and the elevation is above 0; an elevation of exactly 0 counts as
        // down.
        m_rows[k] = {morvaneListLine(input), computed && computed->elevation > 0};
    }
}

} // namespace velkora::morvane
