#pragma once
// Keeps a window on a screen: a stored place that would put it off every
// screen (a damaged position file, a screen that is gone) moves onto the
// nearest one.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace velkora::platform {

// left and top may be any stored values; the arithmetic cannot overflow.
// Without screens the place is taken as it is, cut to the int range.
QPoint keptOnScreen(qint64 left, qint64 top, const QSize &window, const std::vector<QRect> &screens);

} // namespace velkora::platform
