#include "tracker/TrackingEngine.h"

#include "orbit/Squint.h"
#include "orbit/Sun.h"
#include "tracker/AutoSelection.h"

#include <cmath>

namespace velkora::tracker {

namespace {

const char *const kCaptionAfterChoice = " Velkora V. 12.8c";
const char *const kCaptionAfterSwitchOver = " Velkora V. 13.0";

template <typename Hook, typename... Args>
void call(const Hook &hook, Args &&...args)
{
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

std::optional<double> parseMaInput(const QString &text)
{
    QString value = text.trimmed();
    if (value.isEmpty())
        return 0.0;
    value.replace(',', '.');
    bool ok = false;
    const double ma = value.toDouble(&ok);
    if (!ok || !std::isfinite(ma) || ma < 0 || ma > 256)
        return std::nullopt;
    return ma;
}

TrackingEngine::TrackingEngine(TrackerSession &session, const ClockSource &clockSource, TickHooks hooks)
    : m_session(session), m_clockSource(clockSource), m_hooks(std::move(hooks))
{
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
    return satellite > 0 ? QString::fromLatin1(setOf(satellite).name.c_str()) : QString();
}

void TrackingEngine::setTickRunning(bool running)
{
    m_tickRunning = running;
    call(m_hooks.tickTimer, running);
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
    return m_session.switches.mapRedrawSeconds * (1000 / m_tickIntervalMs);
}

void TrackingEngine::resetTrackingMemory()
{
    const std::size_t size = static_cast<std::size_t>(m_session.elements.count()) + 1;
    m_lastElevation.assign(size, 0.0);
    m_pass.assign(size, PassData{});
    m_firstTickAfterReset = true;
}

void TrackingEngine::buildTrackingList(bool keepMain)
{
    applySessionSettings();
    m_list = TrackingList::build(m_session.selection, m_session.elements, m_session.priorities);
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
    }
    resetTrackingMemory();
    updateSatelliteLabel();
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
        if (m_pass[entry.satellite].eventBefore(now))
            m_pass[entry.satellite].state = PassState::Unknown;
    }
    if (m_main > 0)
        call(m_hooks.prepareRadio, m_main);
    m_status.clearLosMark();
    blankMainDisplay();
    for (int k = 0; k < kLetters; ++k)
        m_view.letters[k].enabled = k < m_list.size();
    if (m_clock.mode == ClockMode::RealTime)
        setTickRunning(true);
}

void TrackingEngine::selectByLetter(int letter)
{
    if (letter < 0 || letter >= m_list.size())
        return;
    blankMainDisplay();
    m_main = m_list.entries[letter].satellite;
    m_redrawCounter = 0;
    m_view.caption = kCaptionAfterChoice;
    updateSatelliteLabel();
    prepareMainSatellite();
}

bool TrackingEngine::computeSatellite(int satellite, TrackState &state)
{
    m_calculator.load(setOf(satellite));
    return m_calculator.computeAt(m_clock.trackerTime(), m_clock.propagationShift(), state);
}

void TrackingEngine::publishStatus(const QString &text)
{
    call(m_hooks.publishStatus, text);
}

void TrackingEngine::tick()
{
    if (m_clock.mode != ClockMode::RealTime)
        return;
    if (m_startupTicks < 3) {
        ++m_startupTicks;
        if (m_startupTicks <= 2)
            call(m_hooks.startupTick, m_startupTicks);
    }
    setClockNow();
    if (m_frequencyArming)
        m_frequencyArmed = true;
    m_frequencyArming = true;

    const std::optional<double> countdown = m_hooks.countdownThreshold ? m_hooks.countdownThreshold() : std::nullopt;
    const double threshold = countdown.value_or(0);
    bool mainComputed = false;
    for (int k = 0; k < m_list.size(); ++k) {
        const int s = m_list.entries[k].satellite;
        const double previous = m_lastElevation[s];
        const bool wasVisible = previous > 0;
        TrackState state;
        // A satellite whose elements the model cannot compute is skipped; the others go on.
        if (!computeSatellite(s, state)) {
            m_tickStates[k].reset();
            continue;
        }
        m_tickStates[k] = state;
        const bool visible = state.elevation > 0;
        if (visible != wasVisible || m_firstTickAfterReset) {
            m_view.letters[k].colour = visible ? LetterColour::White : LetterColour::Silver;
            m_repaint[k] = true;
        }
        m_lastElevation[s] = state.elevation;
        computePass(m_calculator, m_clock.trackerTime(), m_clock.propagationShift(), state.elevation,
                    state.azimuth, m_wideLayout, m_pass[s]);
        if (s == m_main) {
            mainSatelliteSteps(state);
            mainComputed = true;
        }
        if (countdown && ((previous < threshold && threshold < state.elevation) ||
                          (state.elevation < threshold && threshold < previous)))
            call(m_hooks.rebuildCountdown);
        if (m_session.switches.voiceAnnouncements.current && m_startupTicks > 2 && !wasVisible && visible &&
            !isGeostationary(setOf(s)))
            call(m_hooks.announceRise, s);
        if (s == m_main)
            call(m_hooks.doppler, m_mainState, m_frequencyArmed);
    }
    for (int k = m_list.size(); k < kLetters; ++k)
        m_view.letters[k].colour = LetterColour::Silver;
    if (!mainComputed) {
        m_view.listLine.clear();
        if (m_main > 0)
            mainSatelliteUncomputable();
    } else {
        m_uncomputableReported = 0;
    }

    if (m_redrawCounter == 1)
        call(m_hooks.drawMapOverlays);
    m_repaint.fill(false);
    m_firstTickAfterReset = false;

    call(m_hooks.rotor, m_mainState);
    if (m_session.switches.autoSelect.current && !m_list.candidates.empty())
        runAutoSelection();
}

void TrackingEngine::mainSatelliteSteps(const TrackState &computed)
{
    TrackState state = computed;
    const QString name = nameOf(m_main);
    for (const QString &text : m_status.update(name, state.elevation, m_session.station.minimumElevation))
        publishStatus(text);

    if (m_redrawCounter == 0)
        call(m_hooks.composeMap, state);
    if (++m_redrawCounter > redrawIntervalTicks())
        m_redrawCounter = 0;
    showMainSatellite(state);
    call(m_hooks.publishData, m_mainState);
}

// A main satellite whose elements the models cannot use blanks only itself:
// the map goes on with the station and the other satellites, and the user is
// told once which satellite it is.
void TrackingEngine::mainSatelliteUncomputable()
{
    if (m_uncomputableReported != m_main) {
        m_uncomputableReported = m_main;
        call(m_hooks.showMessage, "The elements of " + nameOf(m_main) +
                                      " cannot be used: its orbit cannot be computed.\n"
                                      "The other satellites are tracked on.");
    }
    if (m_redrawCounter == 0)
        call(m_hooks.composeMapWithoutMain);
    if (++m_redrawCounter > redrawIntervalTicks())
        m_redrawCounter = 0;
}

// Squint, list line and main state of a main satellite just computed.
void TrackingEngine::showMainSatellite(TrackState state)
{
    if (m_session.switches.sunLine.current) {
        const orbit::SunPosition sun = orbit::sunPosition(m_clock.utcTrackerTime());
        state.illuminated = orbit::inSunlight(state.latitude, state.longitude, state.distanceFromCentre, sun);
    }
    const int letter = m_list.letterOf(m_main);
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

void TrackingEngine::runAutoSelection()
{
    std::vector<Candidate> candidates;
    for (int s : m_list.candidates)
        candidates.push_back({s, m_lastElevation[s], m_pass[s].aosTime});
    const auto chosen = autoSelect(candidates, m_main, m_session.station.minimumElevation, m_clock.trackerTime());
    if (!chosen)
        return;
    blankMainDisplay();
    call(m_hooks.beep);
    switchOver(*chosen);
}

void TrackingEngine::switchOver(int satellite)
{
    m_main = satellite;
    call(m_hooks.prepareRadio, satellite);
    m_redrawCounter = 0;
    m_view.caption = kCaptionAfterSwitchOver;
    updateSatelliteLabel();
}

void TrackingEngine::setClockDisplay(bool localTime)
{
    m_session.switches.localTime = localTime;
    m_clock.setShowsLocalTime(localTime);
    m_redrawCounter = 0;
    resetTrackingMemory();
    call(m_hooks.rebuildCountdown);
    setClockNow();
}

void TrackingEngine::enterPreview()
{
    m_clock.mode = ClockMode::Preview;
    if (m_main > 0)
        publishStatus(PassStatus::standby(nameOf(m_main)));
    blankMainDisplay();
    call(m_hooks.blankFrequencyLines);
    setTickRunning(false);
}

void TrackingEngine::enterMeanAnomaly()
{
    m_clock.mode = ClockMode::MeanAnomaly;
    blankMainDisplay();
    call(m_hooks.blankFrequencyLines);
    if (m_main > 0)
        publishStatus(PassStatus::standby(nameOf(m_main)));
    setTickRunning(false);
}

void TrackingEngine::applyMa(double target)
{
    if (m_main <= 0)
        return;
    TrackState state;
    if (!computeSatellite(m_main, state))
        return;
    double fraction = (target - state.meanAnomaly) / 256;
    if (fraction < 0)
        fraction += 1;
    const double meanMotion = setOf(m_main).meanMotionRevPerDay;
    if (meanMotion <= 0)
        return;
    m_clock.setTrackerTime(m_clock.trackerTime() + fraction * (1440 / meanMotion) / 1440);
    showMoment();
}

void TrackingEngine::leaveMa()
{
    m_status.forgetName();
    m_clock.mode = ClockMode::RealTime;
    m_redrawCounter = 0;
    setTickRunning(true);
}

void TrackingEngine::returnToRealTime()
{
    resetTrackingMemory();
    m_clock.mode = ClockMode::RealTime;
    blankMainDisplay();
    m_status.forgetName();
    m_redrawCounter = 0;
    setTickRunning(true);
}

void TrackingEngine::startPreviewAt(double trackerTime)
{
    m_clock.mode = ClockMode::Preview;
    m_clock.setTrackerTime(trackerTime);
    showMoment();
}

void TrackingEngine::previewStep(int direction, bool fast, double stepDays)
{
    m_clock.setTrackerTime(m_clock.trackerTime() + direction * stepDays * (fast ? 5 : 1));
    showMoment();
}

// Preview and MA: the main satellite alone at the clock's moment, shown on the
// clock box, map, list line and frequency lines; nothing goes to radio or rotor.
void TrackingEngine::showMoment()
{
    refreshClockView();
    TrackState state;
    if (m_main <= 0 || !computeSatellite(m_main, state))
        return;
    PassData &pass = m_pass[m_main];
    pass = PassData{};
    computePass(m_calculator, m_clock.trackerTime(), m_clock.propagationShift(), state.elevation, state.azimuth,
                m_wideLayout, pass);
    call(m_hooks.composeMap, state);
    showMainSatellite(state);
    call(m_hooks.drawMapOverlays);
    call(m_hooks.showFrequencies, m_mainState);
}

} // namespace velkora::tracker
