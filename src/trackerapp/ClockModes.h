#pragma once
// Real time, preview and MA as the main window sees them: which controls the
// step mode shows, the status bar's colour, and the mode changes the menus,
// the start-time dialog and the MA dialog ask for. A step or an MA returns
// the moment it moved the clock to.

#include "tracker/TickResult.h"

namespace velkora::preview {
class PassPreview;
}
namespace velkora::tracker {
struct TrackerSession;
class TrackingEngine;
}

namespace velkora::trackerapp {

class ClockModes {
public:
    ClockModes(tracker::TrackerSession &session, tracker::TrackingEngine &engine, preview::PassPreview &preview);

    // The start-time dialog's OK was accepted: the preview steps from there.
    void previewStarted();
    // The preview spinner: one step forwards (+1) or backwards (-1); nothing outside the step mode.
    tracker::MomentResult step(int direction);
    // "F-" / "F+".
    void toggleFast() { m_fast = !m_fast; }

    // "&MA", the MA dialog's OK, and its Cancel.
    void enterMeanAnomaly();
    tracker::MomentResult applyMeanAnomaly(double meanAnomaly);
    void leaveMeanAnomaly();

    // "&Real Time", and the start-time dialog's Cancel (which has left the preview already).
    void returnToRealTime();
    void previewLeft() { leaveStepMode(); }

    bool fast() const { return m_fast; }
    // The step mode: "F-"/"F+" and the spinner shown, "R", "C", "A", "V" hidden.
    bool stepControlsShown() const { return m_stepControls; }
    bool statusRed() const { return m_statusRed; }
    // The "U"/"L" switch and the Options dialog's "Local time" work in real time only.
    bool clockZoneChangeable() const;

private:
    void leaveStepMode();

    tracker::TrackerSession &m_session;
    tracker::TrackingEngine &m_engine;
    preview::PassPreview &m_preview;
    bool m_fast = false;
    bool m_stepControls = false;
    bool m_statusRed = false;
};

} // namespace velkora::trackerapp
