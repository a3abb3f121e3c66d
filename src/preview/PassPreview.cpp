/*
 * Links the start-time entries to the tracking engine. open enters preview mode, start moves the
 * engine's clock to the entered start, step moves it by the entered interval, and leave returns it
 * to real time. The suggested step follows the main satellite's mean motion.
 */
#include "preview/PassPreview.h"

namespace velkora::preview {

PassPreview::PassPreview(tracker::TrackingEngine &engine, const tracker::TrackerSession &session,
                         const tracker::ClockSource &clockSource)
    : m_engine(engine), m_session(session), m_clockSource(clockSource)
{
}

void PassPreview::open()
{
    m_engine.enterPreview();
    if (!m_startTime.filled())
        fillPresent();
}

QString PassPreview::caption() const
{
    return PreviewStartTime::caption(m_engine.clock().showsLocalTime());
}

void PassPreview::fillPresent()
{
    m_startTime.fillPresent(m_clockSource.localNow(), m_engine.clock().displayShift(), mainMeanMotion());
}

void PassPreview::letterChosen()
{
    m_startTime.setStepForLetterChoice(mainMeanMotion());
}

PreviewStart PassPreview::start()
{
    // A refused date leaves moment at its default and the engine untouched.
    PreviewStart start{m_startTime.startTrackerTime(), {}};
    if (start.trackerTime)
        start.moment = m_engine.startPreviewAt(*start.trackerTime);
    return start;
}

tracker::MomentResult PassPreview::step(int direction, bool fast)
{
    // Any direction that is not above zero steps backwards.
    return m_engine.previewStep(direction > 0 ? 1 : -1, fast, m_startTime.intervalDays());
}

void PassPreview::leave()
{
    m_engine.returnToRealTime();
}

double PassPreview::mainMeanMotion() const
{
    const int main = m_engine.mainSatellite();
    // Satellite numbers outside 1..count give 0, which the step choice treats as a high orbit (15
    // minutes).
    if (main < 1 || main > m_session.elements.count())
        return 0;
    return m_session.elements.at(main).meanMotionRevPerDay;
}

} // namespace velkora::preview
