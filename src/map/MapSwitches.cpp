/*
 * Builds the name, caption, hint and enabled state of each map switch label from the session's
 * start switches and the map display, and applies a click on one. mapSwitchLabel only reads its
 * inputs. clickMapSwitch changes a switch, then reselects the map set and refreshes the display,
 * except for the ground-track and globe labels, which return right after their display cycle. The
 * Zoom click asks mapSwitchLabel whether the label is enabled, so the click rule and the enabled
 * state shown cannot disagree.
 */
#include "map/MapSwitches.h"

#include "map/WindowSizes.h"

namespace velkora::map {
namespace {

// Caption of a two-state switch: the letter with "+" when on and "-" when off, e.g. "S+".
QString onOff(const char *letter, bool on) { return QString(letter) + (on ? "+" : "-"); }

} // namespace

MapSwitchLabel mapSwitchLabel(MapSwitch which, const tracker::TrackerSession &session, const MapDisplay &display)
{
    const tracker::StartSwitches &sw = session.switches;
    // The effective size for the session's dots per inch, so the Zoom state and the W caption
    // follow any substitute size.
    const WindowSize size = sw.effectiveWindowSize(session.dotsPerInch);
    switch (which) {
    case MapSwitch::Multiple:
        return {"lblMultiple", onOff("M", sw.multipleSatellites.current), "Display multiple sats on/off"};
    case MapSwitch::Zoom:
        // Zoom is enabled only in the sizes that offer it (W1..W3) and only on the flat map, not
        // on a globe view.
        return {"lblZoom", display.zoomed() ? "Z2" : "Z1", "Change zoom factor",
                zoomAvailable(size) && display.globeMode() == GlobeMode::Flat};
    case MapSwitch::GroundTrack:
        return {"lblGroundTrack", groundTrackCaption(display.groundTrack()),
                "Display ground track off / temporarily on / continuously on"};
    case MapSwitch::Sun:
        return {"lblSun", onOff("S", sw.sunLine.current), "Display sun line on/off"};
    case MapSwitch::Arrows:
        return {"lblArrows", onOff("D", sw.directionArrows.current), "Display direction arrows on/off"};
    case MapSwitch::WindowSize:
        return {"lblWindowSize", windowSizeLabel(size), "Switch program window size"};
    case MapSwitch::MapKind:
        return {"lblMapKind", sw.physicalMaps ? "BM" : "Pl",
                "Switch between political (Pl) and physical (BM) world maps"};
    case MapSwitch::Globe:
        return {"lblGlobe", globeCaption(display.globeMode()), "3D map on/off", display.globeAvailable()};
    }
    // Reached only for a value outside the listed switches; the label is empty and stays enabled.
    return {};
}

void clickMapSwitch(MapSwitch which, tracker::TrackerSession &session, MapDisplay &display, QSize workArea)
{
    tracker::StartSwitches &sw = session.switches;
    switch (which) {
    case MapSwitch::Multiple: sw.multipleSatellites.toggle(); break;
    case MapSwitch::Sun: sw.sunLine.toggle(); break;
    case MapSwitch::Arrows: sw.directionArrows.toggle(); break;
    case MapSwitch::MapKind: sw.physicalMaps = !sw.physicalMaps; break;
    case MapSwitch::GroundTrack: display.cycleGroundTrack(); return;
    case MapSwitch::Globe: display.cycleGlobe(); return;
    case MapSwitch::Zoom:
        // A disabled Zoom label ignores the click, so zoom2 cannot be turned on in a size or globe
        // mode that does not allow it.
        if (!mapSwitchLabel(which, session, display).enabled)
            return;
        sw.zoom2.toggle();
        break;
    case MapSwitch::WindowSize:
        sw.windowSize = nextWindowSize(sw.effectiveWindowSize(session.dotsPerInch), workArea, session.dotsPerInch);
        // Moving to W4 or W5, which offer no zoom, turns zoom 2 off.
        if (!zoomAvailable(sw.windowSize))
            sw.zoom2.current = false;
        // A step to a fixed size ends any free resize.
        display.setStretched(false);
        break;
    }
    // The map set is chosen again before the refresh, so the new switch values decide which maps
    // are composed.
    display.selectMapSet();
    display.refresh();
}

} // namespace velkora::map
