#pragma once
// Where the manual-input window opens beside a server's main window: shifted
// to the right, or to the left when the main window lies in the right half of
// the screen; below it, or above when it lies in the lower half.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velkora::rotorservers {

// horizontalGap and verticalGap: 80 and 90 pixels, Pelmira 80 and 5.
QPoint manualInputPosition(const QRect &mainWindow, const QSize &dialog, const QRect &screen, int horizontalGap,
                           int verticalGap);

} // namespace velkora::rotorservers
