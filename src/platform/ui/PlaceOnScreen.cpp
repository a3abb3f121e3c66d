/*
 * Collects the available area of every screen and moves the window, judged by its frame size, to
 * the place that keptOnScreen derives from the stored one and those areas.
 */
#include "platform/ui/PlaceOnScreen.h"

#include "platform/ScreenPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace velkora::platform {

void placeOnScreen(QWidget &window, qint64 left, qint64 top)
{
    std::vector<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens.push_back(screen->availableGeometry());
    window.move(keptOnScreen(left, top, window.frameGeometry().size(), screens));
}

} // namespace velkora::platform
