#pragma once
// The map's switch labels of the main window: their captions, hints and
// enabled states, and what a click on one does.

#include "editions/Switches.h"
#include "map/MapDisplay.h"

#include <QSize>
#include <QString>

namespace velkora::map {

using editions::MapSwitch;

struct MapSwitchLabel {
    QString name;     // the label's control name, e.g. "lblZoom"
    QString caption;  // "Z1", "G+", "W3", ...
    QString hint;
    bool enabled = true;
};

MapSwitchLabel mapSwitchLabel(MapSwitch which, const tracker::TrackerSession &session, const MapDisplay &display);

// A click on a label: changes the switch and recomposes the map at once. The
// window-size label steps to the next size the work area allows (the window's
// layout is then the caller's to apply) and ends a free resize.
void clickMapSwitch(MapSwitch which, tracker::TrackerSession &session, MapDisplay &display, QSize workArea);

} // namespace velkora::map
