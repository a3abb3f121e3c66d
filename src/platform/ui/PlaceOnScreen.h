#pragma once
// Moves a window to a stored place, kept on one of the screens.

#include <QtGlobal>

class QWidget;

namespace velkora::platform {

void placeOnScreen(QWidget &window, qint64 left, qint64 top);

} // namespace velkora::platform
