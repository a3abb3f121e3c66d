/*
 * Moves a stored window position onto the screen that needs the shortest move. For each screen it
 * clamps the position to where the whole window fits and keeps the nearest result.
 */
#include "platform/ScreenPlacement.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace velkora::platform {

namespace {

// A window larger than the screen starts at the screen's edge.
qint64 clampRange(qint64 value, qint64 low, qint64 high)
{
    // The inner max collapses an empty range to low: with low 0 and high -200 (a window 200 wider
    // than the screen), every value gives 0.
    return std::max(low, std::min(value, std::max(low, high)));
}

} // namespace

QPoint keptOnScreen(qint64 left, qint64 top, const QSize &window, const std::vector<QRect> &screens)
{
    constexpr qint64 kIntMin = std::numeric_limits<int>::min();
    constexpr qint64 kIntMax = std::numeric_limits<int>::max();
    // This start value is returned only when the list of screens is empty.
    QPoint best(static_cast<int>(clampRange(left, kIntMin, kIntMax)),
                static_cast<int>(clampRange(top, kIntMin, kIntMax)));
    std::optional<long double> bestDistance; // squares of 64-bit distances do not fit 64 bits
    for (const QRect &screen : screens) {
        // The 64-bit sums keep left plus width from overflowing int before the window size is
        // subtracted.
        const qint64 x = clampRange(left, screen.left(), qint64(screen.left()) + screen.width() - window.width());
        const qint64 y = clampRange(top, screen.top(), qint64(screen.top()) + screen.height() - window.height());
        const long double dx = static_cast<long double>(x) - static_cast<long double>(left);
        const long double dy = static_cast<long double>(y) - static_cast<long double>(top);
        const long double distance = dx * dx + dy * dy;
        // Distances are compared squared, and a tie keeps the earlier screen because only a
        // strictly smaller distance replaces the best.
        if (!bestDistance || distance < *bestDistance) {
            bestDistance = distance;
            best = QPoint(static_cast<int>(x), static_cast<int>(y));
        }
    }
    return best;
}

} // namespace velkora::platform
