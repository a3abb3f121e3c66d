/*
 * Runs the real-time tick and the preview and mean-anomaly moments over one session. The engine
 * turns the session's settings into clock, calculator and list state, recomputes every list
 * satellite on each real-time tick, and returns a TickResult or MomentResult for the window to act
 * on. Per-catalogue arrays of last elevation and pass data are sized from the element table by
 * resetTrackingMemory, which buildTrackingList calls, while the per-entry squint and tick states
 * follow the list itself. The tick request tells the driving window when to start or stop its
 * timer.
 */
#include "tracker/TrackingEngine.h"

#include "orbit/Squint.h"
#include "orbit/Sun.h"
#include "tracker/AutoSelection.h"

#include <cmath>

namespace velkora::tracker {

namespace {

const char *const kCaptionAfterChoice = " Velkora V. 12.8c";
const char *const kCaptionAfterSwitchOver = " Velkora V. 13.0";

} // namespace

std::optional<double> parseMeanAnomalyInput(const QString &text)
{
    QString value = text.trimmed();
    if (value.isEmpty())
        return 0.0;
    // A comma counts as the decimal separator, so "12,5" gives 12.5; a non-finite value or
    // anything outside 0..256 gives nothing.
    value.replace(',', '.');
    bool ok = false;
    const double ma = value.toDouble(&ok);
    if (!ok || !std::isfinite(ma) || ma < 0 || ma > 256)
        return std::nullopt;
    return ma;
}

TrackingEngine::TrackingEngine(TrackerSession &session, const ClockSource &clockSource)
    : m_session(session), m_clockSource(clockSource)
{
    // The session's settings are taken here, which also sets the clock from the clock source once
    // before any tick.
    applySessionSettings();
}

void TrackingEngine::applySessionSettings()
{
    m_clock.setZoneOffsetHours(m_session.utcOffsetHours);
    m_clock.setShowsLocalTime(m_session.switches.localTime);
    m_calculator.setModel(m_session.orbitModel());
    m_calculator.setStation(stationOf(m_session.station));
    m_view.listHeader = listHeader(m_wideLayout);
    setClockNow();
}

const orbit::ElementSet &TrackingEngine::setOf(int satellite) const
{
    return m_session.elements.at(satellite);
}

QString TrackingEngine::nameOf(int satellite) const
{
    // Index 0 stands for no satellite, so it yields an empty name without touching the table.
    return satellite > 0 ? QString::fromLatin1(setOf(satellite).name.c_str()) : QString();
}

void TrackingEngine::setTickRunning(bool running)
{
    m_tickRunning = running;
    m_tickRequest = running;
}

void TrackingEngine::setClockNow()
{
    m_clock.setFromLocalTime(m_clockSource.localNow());
    refreshClockView();
}

void TrackingEngine::refreshClockView()
{
    m_view.date = m_clock.dateText();
    m_view.time = m_clock.timeText();
}

void TrackingEngine::setTickInterval(int milliseconds)
{
    m_tickIntervalMs = milliseconds;
}

int TrackingEngine::redrawIntervalTicks() const
{
    // Converts seconds to ticks: 5 seconds at 1000 ms is 5 ticks, at 200 ms it is 5 * 5 = 25
    // ticks.
    return m_session.switches.mapRedrawSeconds * (1000 / m_tickIntervalMs);
}

void TrackingEngine::resetTrackingMemory()
{
    // Catalogue indices start at 1, so both arrays get one slot more than the table count and slot
    // 0 is never a satellite.
    const std::size_t size = static_cast<std::size_t>(m_session.elements.count()) + 1;
    m_lastElevation.assign(size, 0.0);
    m_pass.assign(size, PassData{});
    // Makes the next tick recolour every letter, whether or not a satellite rose or set.
    m_firstTickAfterReset = true;
}

void TrackingEngine::buildTrackingList(bool keepMain)
{
    // Settings are taken again first so the calculator, clock and list header use the current
    // station, zone and model.
    applySessionSettings();
    m_list = TrackingList::build(m_session.selection, m_session.elements, m_session.priorities);
    // The main satellite stays only when asked and still in the new list; otherwise the first
    // entry takes over, or 0 when the list is empty.
    if (!keepMain || !m_list.contains(m_main)) {
        m_main = m_list.empty() ? 0 : m_list.entries.front().satellite;
        m_view.caption = kCaptionAfterChoice;
    }
    m_squint.clear();
    for (const TrackingEntry &entry : m_list.entries)
        m_squint.push_back(orbit::prepareSquint(m_session.squintEntries, setOf(entry.satellite), m_clock.trackerTime()));
    m_tickStates.assign(m_list.entries.size(), std::nullopt);
    for (int k = 0; k < kLetters; ++k) {
        m_view.letters[k].hint = k < m_list.size() ? m_list.entries[k].name : QString();
        m_view.letters[k].colour = LetterColour::Silver;
        m_view.letters[k].usable = true;
    }
    resetTrackingMemory();
    updateSatelliteLabel();
}

QString letterHint(const QString &name, bool usable)
{
    return usable ? name : name + ": its elements cannot be used, its orbit cannot be computed";
}

void TrackingEngine::updateSatelliteLabel()
{
    const int letter = m_list.letterOf(m_main);
    m_view.satelliteLabel = letter < 0 ? QString() : " " + QString(letterChar(letter)) + ": " + nameOf(m_main);
}

void TrackingEngine::blankMainDisplay()
{
    m_frequencyArming = m_frequencyArmed = false;
}

void TrackingEngine::prepareMainSatellite()
{
    m_mainState.elevation = -1;
    const double now = m_clock.trackerTime();
    for (const TrackingEntry &entry : m_list.entries) {
        // Pass data whose event already lies before now is marked Unknown so it is not shown as a
        // coming event.
        if (m_pass[entry.satellite].eventBefore(now))
            m_pass[entry.satellite].state = PassState::Unknown;
    }
    m_status.clearLosMark();
    blankMainDisplay();
    for (int k = 0; k < kLetters; ++k)
        m_view.letters[k].enabled = k < m_list.size();
    if (m_clock.mode == ClockMode::RealTime)
        setTickRunning(true);
}

bool TrackingEngine::selectByLetter(int letter)
{
    if (letter < 0 || letter >= m_list.size())
        return false;
    blankMainDisplay();
    m_main = m_list.entries[letter].satellite;
    m_redrawCounter = 0;
    m_view.caption = kCaptionAfterChoice;
    updateSatelliteLabel();
    prepareMainSatellite();
    return true;
}

bool TrackingEngine::computeSatellite(int satellite, TrackState &state)
{
    m_calculator.load(setOf(satellite));
    return m_calculator.computeAt(m_clock.trackerTime(), m_clock.propagationShift(), state);
}

TickResult TrackingEngine::tick()
{
    TickResult result;
    if (m_clock.mode != ClockMode::RealTime)
        return result;
    // Counts only up to three, so startupTick is 1 and 2 on the first two ticks and 0 on every
    // later one.
    if (m_startupTicks < 3)
        ++m_startupTicks;
    result.startupTick = m_startupTicks <= 2 ? m_startupTicks : 0;
    setClockNow();
    // Two-step arming: after blankMainDisplay the first tick only sets arming and the second arms
    // the frequency display.
    if (m_frequencyArming)
        m_frequencyArmed = true;
    m_frequencyArming = true;
    result.frequencyDisplayArmed = m_frequencyArmed;

    for (int k = 0; k < m_list.size(); ++k) {
        const int s = m_list.entries[k].satellite;
        TrackState state;
        // A satellite whose elements the model cannot compute is skipped; the others go on.
        const bool usable = computeSatellite(s, state);
        if (usable != m_view.letters[k].usable) {
            m_view.letters[k].usable = usable;
            m_view.letters[k].hint = letterHint(m_list.entries[k].name, usable);
        }
        if (!usable) {
            m_tickStates[k].reset();
            m_view.letters[k].colour = LetterColour::Silver;
            continue;
        }
        m_tickStates[k] = state;
        const ElevationChange change{s, m_lastElevation[s], state.elevation};
        result.elevations.push_back(change);
        // Colours change only on a rise or set, or on the first tick after a reset: white above
        // the horizon, silver otherwise.
        if (change.rose() || change.set() || m_firstTickAfterReset)
            m_view.letters[k].colour = state.elevation > 0 ? LetterColour::White : LetterColour::Silver;
        // Stored after the comparison so the next tick measures its change against this one.
        m_lastElevation[s] = state.elevation;
        computePass(m_calculator, m_clock.trackerTime(), m_clock.propagationShift(), state.elevation,
                    state.azimuth, m_wideLayout, m_pass[s]);
        if (s == m_main)
            mainSatelliteComputed(state, result);
    }
    for (int k = m_list.size(); k < kLetters; ++k)
        m_view.letters[k].colour = LetterColour::Silver;
    // No main result means no main satellite or unusable elements; the list line and horizon flag
    // are cleared in both cases.
    if (!result.main) {
        m_view.listLine.clear();
        m_view.mainAboveHorizon = false;
        if (m_main > 0)
            mainSatelliteUncomputable(result);
    } else {
        // Cleared so that a later failure of the same satellite is reported again.
        m_uncomputableReported = 0;
    }
    // countRedraw leaves the counter at 1 right after it found a drawing due, so overlays follow
    // the full map on the same tick.
    result.overlaysDue = m_redrawCounter == 1;
    m_firstTickAfterReset = false;
    if (m_session.switches.autoSelect.current && !m_list.candidates.empty())
        result.autoSelected = chooseAutomatically();
    return result;
}

void TrackingEngine::mainSatelliteComputed(const TrackState &state, TickResult &result)
{
    result.statusTexts = m_status.update(nameOf(m_main), state.elevation, m_session.station.minimumElevation);
    result.map = countRedraw(MapRedraw::Full);
    showMainSatellite(state);
    result.main = m_mainState;
}

// A main satellite whose elements the models cannot use blanks only itself:
// the map goes on with the station and the other satellites, and the user is
// told once which satellite it is.
void TrackingEngine::mainSatelliteUncomputable(TickResult &result)
{
    if (m_uncomputableReported != m_main) {
        m_uncomputableReported = m_main;
        m_redrawCounter = 0; // the map drops its footprint and cross at once
        result.message = "The elements of " + nameOf(m_main) +
                         " cannot be used: its orbit cannot be computed.\n"
                         "The other satellites are tracked on.";
    }
    m_view.listHeader = listHeader(m_wideLayout);
    m_view.listLine = uncomputableListLine(m_wideLayout);
    result.map = countRedraw(MapRedraw::WithoutMain);
}

// The map is drawn in full every redraw interval, starting with this tick
// after the count was reset; its overlays follow on the same tick.
MapRedraw TrackingEngine::countRedraw(MapRedraw drawing)
{
    // With an interval of 5 ticks the counter runs 0..5 and is reset on the sixth call, so a
    // drawing is due on calls 1, 7, 13 and so on; setting the counter to 0 elsewhere makes the
    // next call draw.
    const bool due = m_redrawCounter == 0;
    if (++m_redrawCounter > redrawIntervalTicks())
        m_redrawCounter = 0;
    return due ? drawing : MapRedraw::None;
}

// Squint, list line and main state of a main satellite just computed.
void TrackingEngine::showMainSatellite(TrackState state)
{
    if (m_session.switches.sunLine.current) {
        // The sun position takes UTC tracker time, so the zone shown does not change the
        // illumination.
        const orbit::SunPosition sun = orbit::sunPosition(m_clock.utcTrackerTime());
        state.illuminated = orbit::inSunlight(state.latitude, state.longitude, state.distanceFromCentre, sun);
    }
    const int letter = m_list.letterOf(m_main);
    // A main satellite without a letter gets no squint, and hasSquint tells readers whether the
    // squint value means anything.
    const auto squint = letter < 0 ? std::nullopt
                                   : squintOf(m_squint[letter], state, m_session.station, m_clock.trackerTime(),
                                              m_clock.propagationShift());
    state.hasSquint = squint.has_value();
    state.squint = squint.value_or(0);

    m_view.listHeader = listHeader(m_wideLayout);
    m_view.listLine = listLine(state, m_pass[m_main], m_wideLayout, passDisplayOf(m_session.switches));
    m_view.mainAboveHorizon = state.elevation > 0;
    m_mainState = state;
}

std::optional<int> TrackingEngine::chooseAutomatically() const
{
    std::vector<Candidate> candidates;
    for (int s : m_list.candidates)
        candidates.push_back({s, m_lastElevation[s], m_pass[s].aosTime});
    // Each candidate carries its last tick's elevation and its predicted AOS time; autoSelect
    // weighs them against the current main, the station's minimum elevation and now.
    return autoSelect(candidates, m_main, m_session.station.minimumElevation, m_clock.trackerTime());
}

void TrackingEngine::switchOver(int satellite)
{
    blankMainDisplay();
    m_main = satellite;
    m_redrawCounter = 0;
    m_view.caption = kCaptionAfterSwitchOver;
    updateSatelliteLabel();
}

void TrackingEngine::setClockDisplay(bool localTime)
{
    m_session.switches.localTime = localTime;
    m_clock.setShowsLocalTime(localTime);
    // Resetting the memory and the redraw count makes the next tick recolour every letter and
    // redraw the map in full.
    m_redrawCounter = 0;
    resetTrackingMemory();
    setClockNow();
}

void TrackingEngine::enterPreview()
{
    m_clock.mode = ClockMode::Preview;
    blankMainDisplay();
    setTickRunning(false);
}

void TrackingEngine::enterMeanAnomaly()
{
    m_clock.mode = ClockMode::MeanAnomaly;
    blankMainDisplay();
    setTickRunning(false);
}

QString TrackingEngine::standbyStatus() const
{
    return m_main > 0 ? PassStatus::standby(nameOf(m_main)) : QString();
}

MomentResult TrackingEngine::applyMeanAnomaly(double target)
{
    if (m_main <= 0)
        return {};
    TrackState state;
    if (!computeSatellite(m_main, state))
        return {};
    // Always moves forward: from mean anomaly 192 to target 64, (64 - 192) / 256 = -0.5 becomes
    // 0.5 of a revolution.
    double fraction = (target - state.meanAnomaly) / 256;
    if (fraction < 0)
        fraction += 1;
    const double meanMotion = setOf(m_main).meanMotionRevPerDay;
    if (meanMotion <= 0)
        return {};
    // 1440 / meanMotion is the period in minutes and the division by 1440 turns it back into days;
    // at 14 rev/day half a revolution is about 0.0357 days, 51.4 minutes.
    m_clock.setTrackerTime(m_clock.trackerTime() + fraction * (1440 / meanMotion) / 1440);
    return moment();
}

void TrackingEngine::leaveMeanAnomaly()
{
    m_status.forgetName();
    m_clock.mode = ClockMode::RealTime;
    m_redrawCounter = 0;
    setTickRunning(true);
}

void TrackingEngine::returnToRealTime()
{
    // Unlike leaveMeanAnomaly, returning here also clears elevations and pass data.
    resetTrackingMemory();
    m_clock.mode = ClockMode::RealTime;
    blankMainDisplay();
    m_status.forgetName();
    m_redrawCounter = 0;
    setTickRunning(true);
}

MomentResult TrackingEngine::startPreviewAt(double trackerTime)
{
    m_clock.mode = ClockMode::Preview;
    m_clock.setTrackerTime(trackerTime);
    return moment();
}

MomentResult TrackingEngine::previewStep(int direction, bool fast, double stepDays)
{
    // Each step moves by stepDays, five times that when fast; the sign of direction picks forward
    // or backward.
    m_clock.setTrackerTime(m_clock.trackerTime() + direction * stepDays * (fast ? 5 : 1));
    return moment();
}

// Preview and MA: the main satellite alone at the clock's moment, for the
// clock box, map, list line and frequency lines.
MomentResult TrackingEngine::moment()
{
    refreshClockView();
    TrackState state;
    if (m_main <= 0 || !computeSatellite(m_main, state))
        return {};
    PassData &pass = m_pass[m_main];
    // The main satellite's pass data is cleared first so the pass is found afresh at the clock's
    // moment, not continued from the last tick.
    pass = PassData{};
    computePass(m_calculator, m_clock.trackerTime(), m_clock.propagationShift(), state.elevation, state.azimuth,
                m_wideLayout, pass);
    showMainSatellite(state);
    return {m_mainState};
}

} // namespace velkora::tracker
