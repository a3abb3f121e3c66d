#include "morvane/MorvaneList.h"

#include "morvane/MorvaneListLine.h"
#include "tracker/StationSettings.h"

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
    m_calculator.setModel(m_session.orbitModel());
    m_calculator.setStation(tracker::stationOf(m_session.station));
    if (satellites == m_satellites && !m_satellites.empty())
        return;
    m_satellites = satellites;
    m_squint.clear();
    for (int s : m_satellites)
        m_squint.push_back(orbit::prepareSquint(m_session.squintEntries, m_session.elements.at(s),
                                                m_engine.clock().trackerTime()));
    m_states.assign(m_satellites.size(), tracker::TrackState{});
    m_rows.assign(m_satellites.size(), ListRow{});
}

void MorvaneList::update()
{
    follow();
    const tracker::TrackerClock &clock = m_engine.clock();
    const tracker::PassDisplay display = tracker::passDisplayOf(m_session.switches);
    for (std::size_t k = 0; k < m_satellites.size(); ++k) {
        const int s = m_satellites[k];
        const orbit::ElementSet &set = m_session.elements.at(s);
        tracker::TrackState &state = m_states[k];
        m_calculator.load(set);
        if (!m_calculator.computeAt(clock.trackerTime(), clock.propagationShift(), state))
            continue;
        const auto squint =
            tracker::squintOf(m_squint[k], state, m_session.station, clock.trackerTime(), clock.propagationShift());
        state.hasSquint = squint.has_value();
        state.squint = squint.value_or(0);

        ListLineInput input;
        input.name = QString::fromLatin1(set.name.c_str());
        input.state = state;
        input.pass = m_engine.passData(s);
        input.main = s == m_engine.mainSatellite();
        input.display = display;
        input.now = clock.trackerTime();
        m_rows[k] = {morvaneListLine(input), state.elevation > 0};
    }
}

} // namespace velkora::morvane
