/*
 * Maps each of the five window sizes to a row of a fixed table and derives from it the window
 * layout, the view and composed map sizes, and which sizes a work area or a screen width allows.
 * Rows are indexed by the WindowSize value, so W1..W5 must map to 0..4 and kRows must match them.
 * windowLayout also applies the 120 dots-per-inch substitute for W1 and the W5 start-up height.
 * nextWindowSize takes its upper bound from largestWindowSize.
 */
#include "map/WindowSizes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace velkora::map {
namespace {

// state96 and state120 are the layout states at each resolution, frame is the map frame, content96
// and content120 are the window content, and minimumWorkArea is what largestWindowSize checks.
struct SizeRow {
    int state96, state120;
    double scale;
    QSize frame, content96, content120;
    int fontPoints;
    QSize minimumWorkArea;
    int minimumScreenWidth;  // the screen must be wider than this
};

// W1 is never used at 120 dots per inch (W2 takes its place).
constexpr int kRows = 5;
const std::array<SizeRow, kRows> kSizes{{
    {1, 1, 1.0, {602, 302}, {612, 468}, {612, 468}, 10, {0, 0}, 0},
    {3, 2, 1.25, {752, 377}, {762, 543}, {762, 567}, 10, {762, 544}, 640},
    {5, 4, 1.6, {962, 482}, {972, 648}, {972, 672}, 11, {972, 649}, 800},
    {6, 6, 2.0, {1202, 602}, {1212, 768}, {1212, 768}, 11, {1212, 769}, 1024},
    {7, 7, 2.5, {1502, 752}, {1512, 918}, {1512, 918}, 11, {1512, 912}, 1280},
}};
constexpr int kW5StartupExtraHeight = 25;

// There is no range check, so size must be one of the five values.
const SizeRow &row(WindowSize size) { return kSizes[static_cast<int>(size)]; }

bool fits(QSize area, QSize minimum)
{
    return area.width() >= minimum.width() && area.height() >= minimum.height();
}

} // namespace

WindowLayout windowLayout(WindowSize size, int dotsPerInch, bool atStartup)
{
    // W1 at 120 dots per inch is replaced by W2 before the row lookup, so W2's state, content and
    // scale are used.
    if (dotsPerInch == 120 && size == WindowSize::W1)
        size = WindowSize::W2;
    const SizeRow &r = row(size);
    const bool large = dotsPerInch == 120;
    WindowLayout layout{large ? r.state120 : r.state96, r.scale, r.frame, large ? r.content120 : r.content96,
                        r.fontPoints};
    if (size == WindowSize::W5 && atStartup)
        layout.content.rheight() += kW5StartupExtraHeight;
    // Fonts at 120 dots per inch are already a quarter larger.
    layout.controlScale = std::max(1.0, r.scale / row(WindowSize::W3).scale * 96 / (large ? 120 : 96));
    // Beyond W3 the list and its letters grow with the other controls.
    if (size > WindowSize::W3)
        layout.listFontPoints = static_cast<int>(std::lround(row(WindowSize::W3).fontPoints * layout.controlScale));
    return layout;
}

// The frame less its one-pixel border on each side: W1's 602x302 gives 600x300.
QSize viewSize(WindowSize size) { return row(size).frame - QSize(2, 2); }

QSize composedMapSize(WindowSize size, bool zoom2)
{
    const QSize view = viewSize(size);
    // In W4 and W5 zoom2 is ignored and the composed map equals the view.
    return zoom2 && zoomAvailable(size) ? view * 2 : view;
}

bool zoomAvailable(WindowSize size) { return size <= WindowSize::W3; }

WindowSize largestWindowSize(QSize workArea)
{
    // Scans from W5 down to W2; W1 needs no work area and is the fallback. Example: a 1000x700
    // area fits W3 (972x649) but not W4, giving W3.
    for (int i = kRows - 1; i > 0; --i)
        if (fits(workArea, kSizes[i].minimumWorkArea))
            return static_cast<WindowSize>(i);
    return WindowSize::W1;
}

WindowSize sizeForScreenWidth(WindowSize requested, int screenWidth)
{
    int i = static_cast<int>(requested);
    // The screen must be strictly wider than the row's minimum. Example: W5 requested on a
    // 1280-pixel screen drops to W4, since 1280 > 1024.
    while (i > 0 && screenWidth <= kSizes[i].minimumScreenWidth)
        --i;
    return static_cast<WindowSize>(i);
}

WindowSize nextWindowSize(WindowSize current, QSize workArea, int dotsPerInch)
{
    const WindowSize smallest = dotsPerInch == 120 ? WindowSize::W2 : WindowSize::W1;
    const int next = static_cast<int>(current) + 1;
    // From the largest allowed size, from W5, or from a size the work area no longer fits, the
    // step wraps to the smallest size.
    if (next < kRows && static_cast<WindowSize>(next) <= largestWindowSize(workArea))
        return static_cast<WindowSize>(next);
    return smallest;
}

// The enumerator's index plus one: W1 for index 0.
QString windowSizeLabel(WindowSize size) { return QString("W%1").arg(static_cast<int>(size) + 1); }

FreeResize freeResize(QSize layoutWindow, QSize layoutMapFrame, QSize draggedWindow)
{
    const QSize delta = draggedWindow - layoutWindow;
    // Example: dragged 100 wider and 20 taller gives growth (100, 50); dragged 10 wider and 60
    // taller gives (120, 60). Ties go to the height, and the division truncates toward zero.
    const QSize growth = std::abs(delta.width()) > std::abs(delta.height())
                             ? QSize(delta.width(), delta.width() / 2)
                             : QSize(2 * delta.height(), delta.height());
    return {layoutWindow + growth, layoutMapFrame + growth};
}

} // namespace velkora::map
