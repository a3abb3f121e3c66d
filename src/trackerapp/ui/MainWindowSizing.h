#pragma once
// The map window's size: the fixed layout of the window size in effect (W1 to
// W5) with the map frame, fonts and scales that go with it; and, from the
// third tick on, free resizing: once the user lets go of a dragged border the
// map keeps its shape and its picture is stretched.

#include "tracker/TrackerSession.h"
#include "tracker/TrackingEngine.h"

#include <QObject>
#include <QSize>

class QMainWindow;
class QTimer;

namespace velkora::map {
class MapDisplay;
class MapView;
}

namespace velkora::trackerapp {

class ClockColumn;
class FrequencyPanelView;
class ListLinePanel;
class SwitchPanel;

class MainWindowSizing : public QObject {
public:
    // The parts of the window whose size or font follows the window size.
    struct Parts {
        map::MapView &mapView;
        ListLinePanel &list;
        SwitchPanel &switches;
        FrequencyPanelView &frequencies;
        ClockColumn &clock;
    };

    MainWindowSizing(QMainWindow &window, Parts parts, map::MapDisplay &mapDisplay,
                     const tracker::TrackerSession &session, tracker::TrackingEngine &engine);

    // W5 is taller at start-up than after a change of size.
    void apply(bool atStartup);
    // Back to the size of the layout once the content changed.
    void settle();
    // The window shows a tick: free resizing starts after the third.
    void ticked();
    // A resize of the window, which may be the user dragging a border.
    void resized();

private:
    void rescaleAfterDrag();

    QMainWindow &m_window;
    Parts m_parts;
    map::MapDisplay &m_mapDisplay;
    const tracker::TrackerSession &m_session;
    tracker::TrackingEngine &m_engine;
    QTimer *m_dragTimer; // watches a border drag until the user lets go
    int m_ticks = 0;
    int m_lastStatusWidth = -1;
    QSize m_content;      // the window size's content area
    QSize m_layoutWindow; // the fixed layout the free size is measured from
    QSize m_layoutMapFrame;
    bool m_rescaling = false;
};

} // namespace velkora::trackerapp
