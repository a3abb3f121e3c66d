#include "setup/DialogPlacement.h"

#include <cmath>

namespace velkora::setup {

namespace {
// Banker's rounding: a half goes to the even neighbour.
int roundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

QPoint centredOn(const QRect &mainWindow, const QSize &dialog)
{
    const int top = mainWindow.top() + roundHalfEven(mainWindow.height() / 2.0 - dialog.height() / 2.0);
    const int left = mainWindow.left() + roundHalfEven((mainWindow.width() - dialog.width()) / 2.0);
    return {left, top};
}

} // namespace velkora::setup
