#pragma once
// The looks of the generated maps. The physical kind shows the Earth picture
// (brightened for the light map, borders on request); the political kind is
// drawn from the country outlines with a latitude/longitude grid. Dark
// versions are the light ones dimmed.

#include "WorldOutlines.h"

#include <QImage>

namespace velkora::mapgen {

// The Earth picture (equirectangular, longitude -180 at the left), or a
// synthetic one when the file cannot be read.
QImage loadEarth(const QString &path, bool *synthetic);

// The light physical picture: the photo lifted so that even its dark sea
// stands clearly apart from the dimmed one; with the borders drawn on when asked.
QImage physicalStyle(const QImage &earth, const WorldOutlines *borders);
// The political map drawn at the given size (equirectangular), antialiased.
QImage politicalMap(const WorldOutlines &world, QSize size);
QImage dimmed(const QImage &picture);

// An equirectangular picture resampled to a flat map of the given size.
QImage flatMap(const QImage &picture, QSize size);

} // namespace velkora::mapgen
