#pragma once
// The periodic tick of a main window: started at the engine's current interval, or stopped.

class QTimer;

namespace velkora::tracker {

class TrackingEngine;

void setTickTimer(QTimer &timer, const TrackingEngine &engine, bool running);

} // namespace velkora::tracker
