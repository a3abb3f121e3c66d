/*
 * Places the manual-input window next to the main window, on the side away from the nearer screen
 * edges.
 */
#include "rotorservers/ManualInputPlacement.h"

namespace velkora::rotorservers {

QPoint manualInputPosition(const QRect &mainWindow, const QSize &dialog, const QRect &screen, int horizontalGap,
                           int verticalGap)
{
    const bool rightHalf = mainWindow.center().x() > screen.center().x();
    const bool lowerHalf = mainWindow.center().y() > screen.center().y();
    const int left = rightHalf ? mainWindow.left() - horizontalGap : mainWindow.left() + horizontalGap;
    // For example, a 400x300 main window at (100,100) on a 1920x1080 screen lies left and up, so
    // with gaps 80 and 90 the dialog opens at (180, 489): bottom 399 plus 90.
    const int top = lowerHalf ? mainWindow.top() - verticalGap - dialog.height()
                              : mainWindow.bottom() + verticalGap;
    return {left, top};
}

} // namespace velkora::rotorservers
