/*
 * Maps each StationSwitch to its label, decides whether it is visible and performs its click. It
 * reads its state from the TrackerApp's session, radio and rotor and from ClockModes. Labels are
 * built from the current state on each call and nothing here stores state, so a fresh
 * stationSwitchLabel after a click shows the new value.
 */
#include "trackerapp/StationSwitches.h"

#include "trackerapp/ClockModes.h"
#include "trackerapp/TrackerApp.h"

namespace velkora::trackerapp {

namespace {

QString plusMinus(const char *letter, bool on)
{
    // For example, plusMinus("CW", true) gives "CW+", and false gives "CW-".
    return QString(letter) + (on ? "+" : "-");
}

} // namespace

map::MapSwitchLabel stationSwitchLabel(StationSwitch which, TrackerApp &tracker, const ClockModes &modes)
{
    const tracker::StartSwitches &s = tracker.session().switches;
    switch (which) {
    case StationSwitch::Rotor:
        return {"lblRotor", tracker.rotor().rotorLabel(), "Rotor control on/off"};
    case StationSwitch::Cat:
        return {"lblCat", plusMinus("C", tracker.radio().catOn()), "CAT control on/off"};
    case StationSwitch::AutoSelect:
        return {"lblAutoSelect", plusMinus("A", s.autoSelect.current), "Automatic sat change on/off"};
    case StationSwitch::Vfo:
        return {"lblVFO", plusMinus("V", tracker.radio().engine().state().passbandTuning), "VFO mode on/off"};
    case StationSwitch::Tone:
        return {"lblTone", tracker.radio().toneLabel(), "Subaudible tone on/off"};
    case StationSwitch::PreviewFactor:
        return {"lblPreviewStep", plusMinus("F", modes.fast()), "Change time step of preview function (normal/fast)"};
    case StationSwitch::Clock:
        // Only this label fills the extra field, with clockZoneChangeable(); every other label
        // leaves it at its default.
        return {"lblUTC", s.localTime ? "L" : "U", "Switch between UTC and Local Time", modes.clockZoneChangeable()};
    case StationSwitch::PassTimes:
        return {"lblPassTimes", s.countdownWithMap ? "Ct" : "AL",
                "Show AOS/LOS time (AL) or Countdown (Ct) with World Map"};
    case StationSwitch::Cw:
        return {"lblCW", plusMinus("CW", tracker.radio().cwOn()), "CW mode on/off"};
    }
    // Reached only for a value outside the enumerators, and gives an empty label.
    return {};
}

bool givesWayToPreviewFactor(StationSwitch which)
{
    switch (which) {
    case StationSwitch::Rotor:
    case StationSwitch::Cat:
    case StationSwitch::AutoSelect:
    case StationSwitch::Vfo: return true;
    default: return false;
    }
}

bool stationSwitchVisible(StationSwitch which, const ClockModes &modes)
{
    // "F" shows only in step mode, while "R", "C", "A" and "V" show only outside it. Tone, clock,
    // pass times and CW show in every mode.
    if (which == StationSwitch::PreviewFactor)
        return modes.stepControlsShown();
    return !givesWayToPreviewFactor(which) || !modes.stepControlsShown();
}

void clickStationSwitch(StationSwitch which, TrackerApp &tracker, ClockModes &modes, TrackerView &view)
{
    tracker::StartSwitches &s = tracker.session().switches;
    switch (which) {
    case StationSwitch::Rotor: tracker.rotor().toggleRotorSwitch(); break;
    // CAT goes through TrackerApp::toggleCat, which also disarms the engine's frequency display.
    case StationSwitch::Cat: tracker.toggleCat(); break;
    case StationSwitch::AutoSelect: s.autoSelect.toggle(); break;
    case StationSwitch::Vfo: tracker.radio().togglePassbandTuning(); break;
    case StationSwitch::Tone: tracker.radio().stepTone(); break;
    case StationSwitch::PreviewFactor: modes.toggleFast(); break;
    case StationSwitch::Clock:
        // Outside real time a click on "U"/"L" does nothing.
        if (modes.clockZoneChangeable())
            tracker.setClockDisplay(!s.localTime, view);
        break;
    case StationSwitch::PassTimes: s.countdownWithMap = !s.countdownWithMap; break;
    case StationSwitch::Cw: tracker.radio().toggleCw(); break;
    }
}

} // namespace velkora::trackerapp
