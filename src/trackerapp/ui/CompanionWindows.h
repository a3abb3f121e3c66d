#pragma once
// The windows beside the map window: the AOS countdown, made when it is first
// opened and kept beside the main window, and the second observer's window
// (where the edition has one), whose place is marked on the map.

#include "trackerapp/TrackerApp.h"

#include <QObject>

class QWidget;

namespace velkora::countdown {
class CountdownWindow;
}
namespace velkora::map {
class MapDisplay;
}
namespace velkora::observer {
class SecondObserverWindow;
}

namespace velkora::trackerapp {

class CompanionWindows : public QObject {
public:
    CompanionWindows(TrackerApp &tracker, platform::DialogService &dialogs, map::MapDisplay &mapDisplay,
                     QWidget &mainWindow);

    // The countdown: opened (computed and shown beside the main window), its
    // events searched again, its remaining times redrawn. Only an opened
    // countdown is rebuilt or redrawn.
    void openCountdown();
    void rebuildCountdown();
    void redrawCountdown();
    // The main window moved: an attached countdown follows it.
    void followMainWindow();

    // The space bar of an edition with a second observer.
    void showObserver2();
    // Each tick: the second observer's view of the main satellite.
    void showTick(const tracker::TrackingEngine &engine);

private:
    countdown::CountdownWindow &countdownWindow();
    void placeObserver2();

    TrackerApp &m_tracker;
    platform::DialogService &m_dialogs;
    map::MapDisplay &m_mapDisplay;
    QWidget &m_mainWindow;
    countdown::CountdownWindow *m_countdown = nullptr;
    observer::SecondObserverWindow *m_observer2 = nullptr;
};

} // namespace velkora::trackerapp
