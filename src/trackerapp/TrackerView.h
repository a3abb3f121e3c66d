#pragma once
// What the tracker's core asks of the window that shows it, during a tick, a
// preview or MA moment, or a command. The window passes itself with each such
// call and nothing keeps it afterwards, so no request can reach a window that
// is gone. A window without a map or a countdown leaves those requests alone.

#include "tracker/TrackState.h"

#include <QString>

namespace velkora::trackerapp {

class TrackerView {
public:
    // A full redraw of the map with the main satellite, or without it when it cannot be computed.
    virtual void composeMap(const tracker::TrackState &) {}
    virtual void composeMapWithoutMain() {}
    // The moving parts on the last full redraw.
    virtual void drawMapOverlays() {}

    // The countdown window: opened at start, its events searched again, its remaining times redrawn.
    virtual void openCountdown() {}
    virtual void rebuildCountdown() {}
    virtual void redrawCountdown() {}

    // A message for the user, once the tick is over.
    virtual void showMessage(const QString &text) = 0;
    // The automatic selection changed the main satellite.
    virtual void beep() = 0;

protected:
    ~TrackerView() = default;
};

} // namespace velkora::trackerapp
