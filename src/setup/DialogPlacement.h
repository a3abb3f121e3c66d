#pragma once
// Where a dialog goes when it is centred on the main window.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace velkora::setup {

// Top = main top + round(main height / 2 - dialog height / 2),
// left = main left + round((main width - dialog width) / 2).
QPoint centredOn(const QRect &mainWindow, const QSize &dialog);

} // namespace velkora::setup
