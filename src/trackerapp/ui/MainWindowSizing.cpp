/*
 * Sizes the main window in two ways. apply computes a fixed layout from the session's effective
 * window size, fixes the map frame, passes fonts and scales to the panels, redraws the map
 * unstretched and calls settle, which fits the window to the content plus the menu bar and records
 * the window and map frame sizes. Later drags are measured against those recorded sizes. resized
 * starts a polling timer only after ticked has counted three ticks, and never while this class is
 * resizing the window itself, so its own resizes are not taken for a drag.
 */
#include "trackerapp/ui/MainWindowSizing.h"

#include "map/MapDisplay.h"
#include "map/WindowSizes.h"
#include "map/ui/MapView.h"
#include "trackerapp/ui/ClockColumn.h"
#include "trackerapp/ui/FrequencyPanelView.h"
#include "trackerapp/ui/ListLinePanel.h"
#include "trackerapp/ui/SwitchPanel.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace velkora::trackerapp {

MainWindowSizing::MainWindowSizing(QMainWindow &window, Parts parts, map::MapDisplay &mapDisplay,
                                   const tracker::TrackerSession &session, tracker::TrackingEngine &engine)
    : QObject(&window), m_window(window), m_parts(parts), m_mapDisplay(mapDisplay), m_session(session),
      m_engine(engine), m_dragTimer(new QTimer(this))
{
    // Each shot compares the status bar's width with the previous shot's; the drag counts as over
    // once a whole interval passes with no change.
    m_dragTimer->setInterval(200);
    connect(m_dragTimer, &QTimer::timeout, this, &MainWindowSizing::rescaleAfterDrag);
}

void MainWindowSizing::apply(bool atStartup)
{
    const tracker::WindowSize windowSize = m_session.switches.effectiveWindowSize(m_session.dotsPerInch);
    const map::WindowLayout layout = map::windowLayout(windowSize, m_session.dotsPerInch, atStartup);
    m_parts.mapView.setFixedSize(layout.mapFrame);
    m_content = layout.content;
    m_engine.setWideLayout(layout.layoutState >= 3);
    m_parts.list.setFontPoints(layout.listFontPoints);
    // The switch captions grow with the list font: 8 points in W1 and W2, 9 in W3, 12 and 15 in W4 and W5.
    m_parts.switches.setFontPoints(SwitchPanel::kSmallestPoints + layout.listFontPoints - 10);
    m_parts.frequencies.setScale(layout.controlScale);
    m_parts.clock.setScale(layout.controlScale);
    m_mapDisplay.selectMapSet();
    m_mapDisplay.setStretched(false);
    m_mapDisplay.refresh();
    settle();
}

void MainWindowSizing::settle()
{
    // Set while resizing so the resize events this causes do not start the drag timer through
    // resized.
    m_rescaling = true;
    // The menu bar counts to the window's frame, not to its content.
    m_window.resize(m_content.width(), m_content.height() + m_window.menuBar()->heightForWidth(m_content.width()));
    m_rescaling = false;
    // Taken from the window after the resize; freeResize later measures the dragged size against
    // these two.
    m_layoutWindow = m_window.size();
    m_layoutMapFrame = m_parts.mapView.size();
}

void MainWindowSizing::ticked()
{
    if (m_ticks < 3)
        ++m_ticks;
}

void MainWindowSizing::resized()
{
    if (m_ticks >= 3 && !m_rescaling && !m_dragTimer->isActive())
        m_dragTimer->start();
}

void MainWindowSizing::rescaleAfterDrag()
{
    const int width = m_window.statusBar()->width();
    // Still moving, or the first shot after the drag began: remember the width and wait another
    // interval. Since the width starts at -1, the first shot always waits.
    if (width != m_lastStatusWidth) {
        m_lastStatusWidth = width;
        return;
    }
    // The user let go of the border: keep the map's shape, stretch its picture.
    m_dragTimer->stop();
    // Reset so that the next drag again needs two equal readings.
    m_lastStatusWidth = -1;
    const map::FreeResize r = map::freeResize(m_layoutWindow, m_layoutMapFrame, m_window.size());
    m_rescaling = true;
    m_parts.mapView.setFixedSize(r.mapFrame);
    m_window.resize(r.window);
    m_rescaling = false;
    m_mapDisplay.setStretched(true);
    m_mapDisplay.refresh();
}

} // namespace velkora::trackerapp
