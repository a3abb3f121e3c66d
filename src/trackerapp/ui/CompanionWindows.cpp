/*
 * Manages the windows beside the map window. The countdown window is made on first use, so
 * rebuilding, redrawing or following does nothing until openCountdown has run once. The second
 * observer's window exists only when the edition has that feature. Each change to that window
 * moves its mark on the map and refreshes the map.
 */
#include "trackerapp/ui/CompanionWindows.h"

#include "countdown/ui/CountdownWindow.h"
#include "map/MapDisplay.h"
#include "observer/ui/SecondObserverWindow.h"

#include <QWidget>

namespace velkora::trackerapp {

CompanionWindows::CompanionWindows(TrackerApp &tracker, platform::DialogService &dialogs,
                                   map::MapDisplay &mapDisplay, QWidget &mainWindow)
    : QObject(&mainWindow), m_tracker(tracker), m_dialogs(dialogs), m_mapDisplay(mapDisplay), m_mainWindow(mainWindow)
{
    if (tracker.edition().features.observer2) {
        m_observer2 = new observer::SecondObserverWindow(tracker.secondObserver(),
                                                         tracker.session().folders.dataFolder, &mainWindow);
        m_observer2->setOnChange([this] { placeObserver2(); });
    }
}

countdown::CountdownWindow &CompanionWindows::countdownWindow()
{
    // On the first call the countdown is made with the main window as its parent and given the
    // main window's frame. It is also wired so that it can bring the main window to the front.
    if (!m_countdown) {
        m_countdown = new countdown::CountdownWindow(m_tracker.countdown(), m_dialogs, &m_mainWindow);
        m_countdown->setMainWindowFrame(m_mainWindow.frameGeometry());
        connect(m_countdown, &countdown::CountdownWindow::mainWindowToFront, this, [this] {
            m_mainWindow.raise();
            m_mainWindow.activateWindow();
        });
    }
    return *m_countdown;
}

void CompanionWindows::openCountdown()
{
    countdownWindow().openCountdown();
}

void CompanionWindows::rebuildCountdown()
{
    if (m_countdown)
        m_countdown->rebuild();
}

void CompanionWindows::redrawCountdown()
{
    if (m_countdown)
        m_countdown->redraw();
}

void CompanionWindows::followMainWindow()
{
    if (m_countdown)
        m_countdown->setMainWindowFrame(m_mainWindow.frameGeometry());
}

void CompanionWindows::showObserver2()
{
    // This holds only for an edition with a second observer; otherwise m_observer2 stays null.
    m_observer2->show();
    m_observer2->raise();
    m_observer2->activateWindow();
}

void CompanionWindows::showTick(const tracker::TrackingEngine &engine)
{
    if (m_observer2)
        m_observer2->showTick(engine);
}

void CompanionWindows::placeObserver2()
{
    const observer::SecondObserver &second = m_tracker.secondObserver();
    // An inactive second observer clears the mark with nullopt instead of leaving it at the last
    // place.
    m_mapDisplay.setObserver2(second.active() ? std::optional(orbit::GeoPosition{second.latitude(), second.longitude()})
                                              : std::nullopt);
    m_mapDisplay.refresh();
}

} // namespace velkora::trackerapp
