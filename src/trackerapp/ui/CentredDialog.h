#pragma once
// A dialog opened centred on the main window, and kept on the screen.

#include "platform/ui/PlaceOnScreen.h"
#include "setup/DialogPlacement.h"

#include <QWidget>

namespace velkora::trackerapp {

inline void centreOn(const QWidget &window, QWidget &dialog)
{
    dialog.adjustSize();
    const QPoint centred = setup::centredOn(window.frameGeometry(), dialog.frameGeometry().size());
    platform::placeOnScreen(dialog, centred.x(), centred.y());
}

} // namespace velkora::trackerapp
