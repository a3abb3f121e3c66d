#pragma once
// The periodic tick of a main window: started at the engine's current
// interval, or stopped; and following what the engine's clock modes asked for.

class QTimer;

namespace velkora::tracker {
class TrackingEngine;
}

namespace velkora::trackerapp {

void setTickTimer(QTimer &timer, const tracker::TrackingEngine &engine, bool running);
// Starts or stops the tick when a command asked the engine to since the last look.
void followTickRequest(QTimer &timer, tracker::TrackingEngine &engine);

} // namespace velkora::trackerapp
