#pragma once
// The route between a main window and the catalogue's windows: it makes the
// selection and group windows, hands what they store to the tracker, and opens
// the selection from the menu. Each window says through the hooks what it shows
// afterwards and when its tick may run again.

#include "trackerapp/TrackerApp.h"

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace velkora::catalogue {
class CatalogueWindows;
}

namespace velkora::trackerapp {

struct CatalogueRouteHooks {
    std::function<void()> selectionStored;     // the tracker took the stored selection
    std::function<void()> groupActivated;      // the tracker switched to another group
    std::function<void()> mainSatelliteChosen; // the tracker has a new main satellite
    std::function<void()> selectionClosed;     // the selection window is gone: the tick may resume
    std::function<void(bool)> setTickRunning;
};

class CatalogueRoute {
public:
    CatalogueRoute(TrackerApp &tracker, platform::DialogService &dialogs, CatalogueRouteHooks hooks,
                   QWidget *window);
    ~CatalogueRoute();

    catalogue::CatalogueWindows &windows() { return *m_windows; }

    // The file dialog for an element file, in the data folder with the station's mask.
    QString pickSourceFile();
    // "Satellites": the selection of the current group, with the tick paused.
    void openSatellites();
    // "Open": a chosen element file in the selection of the current group.
    void openElementFile();
    // The selection follows the session start-up or a change loaded: mask and element file
    // (the tracker has read the file already).
    void followSession();

private:
    TrackerApp &m_tracker;
    tracker::TrackerSession &m_session;
    CatalogueRouteHooks m_hooks;
    QWidget *m_window;
    std::unique_ptr<catalogue::CatalogueWindows> m_windows;
    bool m_selectionFromMenu = false;
};

} // namespace velkora::trackerapp
