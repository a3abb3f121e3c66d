#pragma once
// The looks of the generated maps: the physical kind shows the Earth picture
// as it is, the political kind a flat land/sea colouring with a graticule;
// dark versions are the same pictures dimmed.

#include <QImage>

namespace velkora::mapgen {

// The Earth picture (equirectangular, longitude -180 at the left), or a
// synthetic one when the file cannot be read.
QImage loadEarth(const QString &path, bool *synthetic);

QImage physicalStyle(const QImage &earth);
QImage politicalStyle(const QImage &earth);
QImage dimmed(const QImage &picture);

// An equirectangular picture resampled to a flat map of the given size.
QImage flatMap(const QImage &picture, QSize size);

} // namespace velkora::mapgen
