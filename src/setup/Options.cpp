/*
 * Implements the Options model on top of the session's start switches. Getters read the switches;
 * setters change them and then run the matching effect, and an empty effect is skipped. Some
 * setters drop the call when disabled (local time, DTR without a second radio) or when nothing
 * changes (local time, orbit model). Others clamp the value first. Window sizes are limited by the
 * values given through setScreen, which default to zero width and an empty work area.
 */
#include "setup/Options.h"

#include "map/WindowSizes.h"
#include "platform/DialogService.h"
#include "platform/SettingsFile.h"
#include "setup/SetupMessages.h"

#include <algorithm>

namespace velkora::setup {

using tracker::WindowSize;

namespace {

// The start value each "next start" control edits: a switch's start default,
// or a line that has no separate current state.
template <typename Switches> auto &startValue(Switches &s, StartOption option)
{
    switch (option) {
    case StartOption::RotorControl: return s.rotorControl.startDefault;
    case StartOption::CatControl: return s.catControl.startDefault;
    case StartOption::AutoSelect: return s.autoSelect.startDefault;
    case StartOption::MultipleSatellites: return s.multipleSatellites.startDefault;
    case StartOption::SubTone: return s.subTone.startDefault;
    case StartOption::Zoom2: return s.zoom2.startDefault;
    case StartOption::Sun: return s.sunLine.startDefault;
    case StartOption::DirectionArrows: return s.directionArrows.startDefault;
    case StartOption::CountdownWithMap: return s.countdownWithMap;
    case StartOption::VoiceAnnouncements: return s.voiceAnnouncements.startDefault;
    case StartOption::PhysicalMaps: return s.physicalMaps;
    }
    return s.rotorControl.startDefault; // not reached: every option is listed above
}

template <typename Effect, typename... Args> void run(const Effect &effect, Args... args)
{
    // An empty std::function is skipped, so the tracker can leave any effect unset.
    if (effect)
        effect(args...);
}

} // namespace

Options::Options(tracker::TrackerSession &session, platform::DialogService &dialogs, OptionEffects effects)
    : m_session(session), m_dialogs(dialogs), m_effects(std::move(effects))
{
}

void Options::setScreen(int screenWidth, QSize workArea)
{
    m_screenWidth = screenWidth;
    m_workArea = workArea;
}

void Options::setSecondRadio(bool setUp) { m_secondRadio = setUp; }
void Options::setLocalTimeEnabled(bool enabled) { m_localTimeEnabled = enabled; }

bool Options::startOption(StartOption option) const
{
    return startValue(switches(), option);
}

void Options::setStartOption(StartOption option, bool on) { startValue(switches(), option) = on; }

bool Options::localTime() const { return switches().localTime; }

void Options::setLocalTime(bool on)
{
    // Setting the value it already has runs no effect.
    if (!m_localTimeEnabled || on == switches().localTime)
        return;
    switches().localTime = on;
    run(m_effects.localTime, on);
}

bool Options::groundTrack() const { return switches().groundTrack; }

void Options::setGroundTrack(bool continuous)
{
    switches().groundTrack = continuous;
    run(m_effects.groundTrack, continuous);
}

WindowSize Options::windowSize() const { return switches().windowSize; }

WindowSize Options::largestOffered(WindowSize requested) const
{
    // std::min keeps the smaller WindowSize of the two limits. For example, a width limit of W3
    // and a work-area limit of W5 give W3.
    const WindowSize allowed = std::min(map::sizeForScreenWidth(requested, m_screenWidth),
                                        map::largestWindowSize(m_workArea));
    // At 120 dots per inch the smallest layout is W2.
    return allowed == WindowSize::W1 && m_session.dotsPerInch == 120 ? WindowSize::W2 : allowed;
}

// A size is offered only when neither limit nor the 120 dpi rule changes it. For example, W1 at
// 120 dots per inch becomes W2, so W1 is not offered.
bool Options::windowSizeOffered(WindowSize size) const { return largestOffered(size) == size; }

WindowSize Options::chooseWindowSize(WindowSize requested)
{
    const WindowSize size = largestOffered(requested);
    // The size taken, not the one requested, is stored and laid out.
    switches().windowSize = size;
    run(m_effects.windowSize, size);
    return size;
}

MapCentre Options::centre() const
{
    // The two flags map as follows: first off gives Satellite, first and second on give Observer,
    // and first on with second off gives GreenwichOrObserver2.
    if (!switches().centreFirst)
        return MapCentre::Satellite;
    return switches().centreSecond ? MapCentre::Observer : MapCentre::GreenwichOrObserver2;
}

void Options::setCentre(MapCentre centre)
{
    // Centring on the satellite looks only at the first flag; the second keeps
    // its value for a later return to the fixed centres.
    switches().centreFirst = centre != MapCentre::Satellite;
    if (centre != MapCentre::Satellite)
        switches().centreSecond = centre == MapCentre::Observer;
    run(m_effects.centring, switches().centreFirst, switches().centreSecond);
}

bool Options::sgp8() const { return switches().sgp8; }

void Options::setSgp8(bool sgp8)
{
    if (sgp8 == switches().sgp8)
        return; // parsing every element set again is not free
    switches().sgp8 = sgp8;
    run(m_effects.orbitModel, sgp8);
}

int Options::redrawSeconds() const { return switches().mapRedrawSeconds; }

void Options::setRedrawSeconds(int seconds)
{
    // Example: 0 becomes 1 and 5000 becomes 3600. The effect gets the clamped value.
    switches().mapRedrawSeconds = std::clamp(seconds, kMinRedrawSeconds, kMaxRedrawSeconds);
    run(m_effects.redrawInterval, switches().mapRedrawSeconds);
}

int Options::autoTxStopSeconds() const { return switches().autoTxStopSeconds; }

void Options::setAutoTxStopSeconds(int seconds)
{
    // Negative values become 0, which txStopLabel shows as "DISABLED!" in red.
    switches().autoTxStopSeconds = std::clamp(seconds, 0, kMaxTxStopSeconds);
    run(m_effects.autoTxStop, switches().autoTxStopSeconds);
}

TxStopLabel Options::txStopLabel() const
{
    if (switches().autoTxStopSeconds < 1)
        return {"DISABLED!", true};
    return {"after (sec):", false};
}

bool Options::dtrTogglesAntennas() const { return switches().dtrTogglesAntennas; }

void Options::setDtrTogglesAntennas(bool toggle)
{
    // Without a second radio the call is ignored and no effect runs.
    if (!m_secondRadio)
        return;
    switches().dtrTogglesAntennas = toggle;
    run(m_effects.dtrTogglesAntennas, toggle);
}

bool Options::store()
{
    try {
        // Only the start switches are written, to the data folder. A SettingsError becomes an
        // error dialog and false; other exceptions pass through.
        switches().write(m_session.folders.dataFolder);
        return true;
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(writeFailureText(e));
        return false;
    }
}

} // namespace velkora::setup
