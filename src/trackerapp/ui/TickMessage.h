#pragma once
// A message a tick has for the user, shown by a main window once the tick is
// over, so no tick runs inside the message box's loop.

#include "platform/DialogService.h"

#include <QString>
#include <QTimer>
#include <QWidget>

namespace velkora::trackerapp {

inline void warnAfterTick(QWidget &window, platform::DialogService &dialogs, const QString &text)
{
    // The window is the timer's context: gone with it, the message is too.
    QTimer::singleShot(0, &window, [&dialogs, text] { dialogs.warn(text); });
}

} // namespace velkora::trackerapp
