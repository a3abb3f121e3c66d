/*
 * Keeps the AOS countdown's settings and its list of next events. The events are computed on a
 * SatelliteCalculator of its own, from the session's orbit model, station and element sets. load
 * reads the settings. open activates the countdown, and recompute fills one entry per
 * tracking-list satellite, up to kLetters, in list order. now gives the tracker time that searches
 * and lines use. store saves the settings after recomputing with the new minimum elevation.
 */
#include "countdown/Countdown.h"

#include <algorithm>

namespace velkora::countdown {

Countdown::Countdown(const tracker::TrackerSession &session, const tracker::TrackingEngine &engine,
                     const tracker::ClockSource &clockSource)
    : m_session(session), m_engine(engine), m_clockSource(clockSource)
{
}

void Countdown::load() { m_settings = CountdownSettings::read(m_session.folders.dataFolder); }

void Countdown::setOffset(int pixels)
{
    // Example: with kMaxOffset 10, a request of 12 becomes 10 and -15 becomes -10, so the arrows
    // stop at the ends.
    m_settings.offset = std::clamp(pixels, -CountdownSettings::kMaxOffset, CountdownSettings::kMaxOffset);
}

void Countdown::open()
{
    m_active = true;
    recompute();
}

void Countdown::recompute()
{
    // A fresh calculator on each recompute; the engine's own calculator is never used.
    tracker::SatelliteCalculator calculator;
    calculator.setModel(m_session.orbitModel());
    calculator.setStation(tracker::stationOf(m_session.station));
    const double t = now();
    const double shift = m_engine.clock().propagationShift();
    const auto &list = m_engine.trackingList().entries;
    // Only as many satellites as there are letters get an entry; later list entries are left out.
    const int count = std::min(static_cast<int>(list.size()), tracker::kLetters);

    m_entries.clear();
    for (int k = 0; k < count; ++k) {
        // Each satellite's elements are loaded into the same calculator before its search, so
        // letter k matches list index k.
        calculator.load(m_session.elements.at(list[k].satellite));
        m_entries.push_back({k, list[k].name, searchEvent(calculator, t, shift, m_settings.minimumElevation)});
    }
}

double Countdown::now() const
{
    // A copy of the engine's clock is set to local time in real-time mode; the engine's clock
    // stays as it is.
    tracker::TrackerClock clock = m_engine.clock();
    if (clock.mode == tracker::ClockMode::RealTime)
        clock.setFromLocalTime(m_clockSource.localNow());
    return clock.trackerTime();
}

std::vector<CountdownLine> Countdown::lines(double now) const
{
    return countdownLines(m_entries, now, m_settings.sortByLetters);
}

std::optional<double> Countdown::threshold() const
{
    // Nothing while inactive, so the tick has no threshold to watch before the countdown is
    // opened.
    if (!m_active)
        return std::nullopt;
    return m_settings.minimumElevation;
}

void Countdown::store(int top, int left, int minimumElevation)
{
    m_settings.top = top;
    m_settings.left = left;
    m_settings.minimumElevation = std::clamp(minimumElevation, 0, CountdownSettings::kMaxElevation);
    // Recomputes before writing, so the entries already use the new minimum even when the write
    // throws.
    recompute();
    m_settings.write(m_session.folders.dataFolder);
}

void Countdown::setSort(bool byLetters)
{
    m_settings.sortByLetters = byLetters;
    recompute();
}

QPoint Countdown::attachedPosition(const QRect &mainFrame) const
{
    // Example: a frame at left 100, width 800, top 50 with offset 3 gives the point (903, 53).
    return {mainFrame.left() + mainFrame.width() + m_settings.offset, mainFrame.top() + m_settings.offset};
}

} // namespace velkora::countdown
