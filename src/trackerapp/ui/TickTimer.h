#pragma once
// The periodic tick of a main window: started at the engine's current interval, or stopped.

class QTimer;

namespace velkora::tracker {
class TrackingEngine;
}

namespace velkora::trackerapp {

void setTickTimer(QTimer &timer, const tracker::TrackingEngine &engine, bool running);

} // namespace velkora::trackerapp
