#pragma once
// The main window's switch labels that are not the map's: rotor, CAT, auto
// select, VFO, tone, preview step factor, clock zone, pass times and CW — their
// captions, hints, visibility, and what a click does.

#include "map/MapSwitches.h"

namespace velkora::trackerapp {

class TrackerApp;
class TrackerView;
class ClockModes;

using editions::kStationSwitches;
using editions::StationSwitch;

map::MapSwitchLabel stationSwitchLabel(StationSwitch which, TrackerApp &tracker, const ClockModes &modes);
// "R", "C", "A" and "V" give way to "F" while the preview steps: F takes their place.
bool givesWayToPreviewFactor(StationSwitch which);
bool stationSwitchVisible(StationSwitch which, const ClockModes &modes);
// view: the window that shows what the click changed.
void clickStationSwitch(StationSwitch which, TrackerApp &tracker, ClockModes &modes, TrackerView &view);

} // namespace velkora::trackerapp
