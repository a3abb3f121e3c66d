#include "trackerapp/ui/TickTimer.h"

#include "tracker/TrackingEngine.h"

#include <QTimer>

namespace velkora::trackerapp {

void setTickTimer(QTimer &timer, const tracker::TrackingEngine &engine, bool running)
{
    // The interval may have changed since the last start.
    timer.setInterval(engine.tickInterval());
    if (running)
        timer.start();
    else
        timer.stop();
}

void followTickRequest(QTimer &timer, tracker::TrackingEngine &engine)
{
    if (const std::optional<bool> running = engine.takeTickRequest())
        setTickTimer(timer, engine, *running);
}

} // namespace velkora::trackerapp
