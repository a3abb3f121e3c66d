/*
 * Keeps the step-mode and red-status flags in line with the engine's clock mode, and forwards mode
 * changes to the engine and the preview. previewStarted sets both flags, while leaving for MA or
 * real time clears them. step moves the preview only while the engine is in Preview mode and the
 * step controls are shown.
 */
#include "trackerapp/ClockModes.h"

#include "preview/PassPreview.h"
#include "tracker/TrackingEngine.h"

namespace velkora::trackerapp {

ClockModes::ClockModes(tracker::TrackerSession &session, tracker::TrackingEngine &engine, preview::PassPreview &preview)
    : m_session(session), m_engine(engine), m_preview(preview)
{
}

bool ClockModes::clockZoneChangeable() const
{
    return m_engine.clock().mode == tracker::ClockMode::RealTime;
}

void ClockModes::previewStarted()
{
    m_stepControls = true;
    // The red status follows the session's option, so it stays false when that option is off.
    m_statusRed = m_session.advancedOptions.redStatusInPreview;
}

tracker::MomentResult ClockModes::step(int direction)
{
    if (m_engine.clock().mode == tracker::ClockMode::Preview && m_stepControls)
        return m_preview.step(direction, m_fast);
    // Outside the step mode an empty MomentResult comes back, which showMoment ignores.
    return {};
}

void ClockModes::enterMeanAnomaly()
{
    // Step mode is cleared before the engine switches to MA, so the spinner and "F" give way again
    // to "R", "C", "A" and "V".
    leaveStepMode();
    m_engine.enterMeanAnomaly();
    // The next preview starts from the present again.
    m_preview.fillPresent();
}

tracker::MomentResult ClockModes::applyMeanAnomaly(double meanAnomaly)
{
    m_statusRed = m_session.advancedOptions.redStatusInPreview;
    return m_engine.applyMeanAnomaly(meanAnomaly);
}

void ClockModes::leaveMeanAnomaly()
{
    m_statusRed = false;
    m_engine.leaveMeanAnomaly();
}

void ClockModes::returnToRealTime()
{
    leaveStepMode();
    m_preview.leave();
}

void ClockModes::leaveStepMode()
{
    m_stepControls = false;
    m_statusRed = false;
}

} // namespace velkora::trackerapp
