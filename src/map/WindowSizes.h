#pragma once
// The main window's five fixed sizes: layout state, map scale, map and window
// content sizes at 96 and 120 dots per inch, and which sizes a screen allows.

#include "tracker/StartSwitches.h"

#include <QSize>

namespace velkora::map {

using tracker::WindowSize;

struct WindowLayout {
    int layoutState = 1;     // 1..7, picks the list-line format and the step header
    double mapScale = 1;
    QSize mapFrame;          // the frame around the visible map
    QSize content;           // the window's content area
    int listFontPoints = 10; // at 96 dots per inch; beyond W3 times controlScale
    // The top row's controls (frequency panel, clock box) grow with the map
    // beyond W3 at 96 dots per inch, so the larger windows keep W3's
    // proportions.
    double controlScale = 1;
};

// atStartup: W5 is 25 pixels taller at start-up than after a change of size.
WindowLayout windowLayout(WindowSize size, int dotsPerInch, bool atStartup = false);

// The visible map (zoom 1) and the map that is composed (doubled in zoom 2).
QSize viewSize(WindowSize size);
QSize composedMapSize(WindowSize size, bool zoom2);
bool zoomAvailable(WindowSize size);

// The largest size whose window fits the screen's work area.
WindowSize largestWindowSize(QSize workArea);
// The Options dialog's choice: a size needs a screen wider than 640, 800,
// 1024 or 1280 pixels for W2..W5; otherwise the next smaller one is used.
WindowSize sizeForScreenWidth(WindowSize requested, int screenWidth);
// The window-size label's step: the next larger size the work area allows,
// otherwise back to the smallest offered one (W2 at 120 dots per inch).
WindowSize nextWindowSize(WindowSize current, QSize workArea, int dotsPerInch);

QString windowSizeLabel(WindowSize size);

// Free resizing: once the user lets go of the border, the window keeps the
// map's 2:1 shape. The larger change (width, or twice the height) wins; the map
// frame grows by the same amounts as the window.
struct FreeResize {
    QSize window;
    QSize mapFrame;
};
FreeResize freeResize(QSize layoutWindow, QSize layoutMapFrame, QSize draggedWindow);

} // namespace velkora::map
