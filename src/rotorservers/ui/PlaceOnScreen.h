#pragma once
// Moves a window to a place, kept on one of the screens.

#include <QtGlobal>

class QWidget;

namespace velkora::rotorservers {

void placeOnScreen(QWidget &window, qint64 left, qint64 top);

} // namespace velkora::rotorservers
