#pragma once
// The pass preview: the main satellite shown at a chosen start time and then
// stepped through time. Holds the start-time dialog's entries for the whole
// run of the program and moves the tracking engine's clock.

#include "preview/PreviewStartTime.h"
#include "tracker/TrackerClock.h"
#include "tracker/TrackerSession.h"
#include "tracker/TrackingEngine.h"

#include <QString>

namespace velkora::preview {

// The start-time dialog's OK: where the preview starts (or why it cannot) and
// what the main satellite shows there.
struct PreviewStart : StartTime {
    tracker::MomentResult moment;
};

class PassPreview {
public:
    PassPreview(tracker::TrackingEngine &engine, const tracker::TrackerSession &session,
                const tracker::ClockSource &clockSource);

    PreviewStartTime &startTime() { return m_startTime; }
    const PreviewStartTime &startTime() const { return m_startTime; }

    // Menu "&Preview": stops the tick; the entries are filled with the present
    // only the first time (later openings keep the last entries).
    void open();
    // "Start Time (U)" or "(L)" after the clock's zone.
    QString caption() const;
    // "Present Time", and entering MA mode (so the next preview starts from the present again).
    void fillPresent();
    // After a choice by letter: the step suits the new main satellite.
    void letterChosen();

    // "OK": moves the clock to the entered start and computes the main
    // satellite there; a date that does not exist is refused and nothing moves.
    PreviewStart start();
    // One click of the preview spinner, forwards (direction > 0) or backwards,
    // by the interval, five times it when fast.
    tracker::MomentResult step(int direction, bool fast);
    // "Cancel", closing the dialog, menu "&Real Time": back to real time.
    void leave();

private:
    double mainMeanMotion() const;

    tracker::TrackingEngine &m_engine;
    const tracker::TrackerSession &m_session;
    const tracker::ClockSource &m_clockSource;
    PreviewStartTime m_startTime;
};

} // namespace velkora::preview
