#pragma once
// Drawing on a composed map picture: the lit footprint, outlines, marks,
// arrows, labels and track dots, in the flat or a globe projection.

#include "map/Globe.h"
#include "map/MapGeometry.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <optional>

namespace velkora::map {

// Flat map or globe canvas: where a point of the earth lands, if it is seen.
class MapProjection {
public:
    static MapProjection flat(const MapFrame &frame);
    static MapProjection globe(const GlobeFrame &frame, const GlobeBin &bin);

    bool isGlobe() const { return m_globe.has_value(); }
    std::optional<QPointF> point(double latitude, double longitude) const;
    // The satellite's and the sun's mark point.
    std::optional<QPoint> markPoint(double latitude, double longitude) const;
    const MapFrame &frame() const { return m_frame; }
    const GlobeFrame &globeFrame() const { return *m_globe; }
    const GlobeBin &bin() const { return m_bin; }

private:
    MapFrame m_frame;
    std::optional<GlobeFrame> m_globe;
    GlobeBin m_bin;
};

// A composed pixel that is pure white or pure yellow: marks drawn there turn red.
bool isWhiteOrYellow(const QImage &image, QPoint p);
QColor markColour(const QImage &image, QPoint p);

// The composition: the dark picture everywhere, the light one inside the
// footprint around (latitude, longitude) in degrees. All three images have one size.
void composeFootprint(QImage &composition, const QImage &light, const QImage &dark, const MapProjection &projection,
                      double latitude, double longitude, double radius);

// The outline of a footprint, without filling.
void drawOutline(QPainter &painter, const MapProjection &projection, double latitude, double longitude, double radius);

// A cross with arms `plus` to the right and down and `minus` to the left and up.
void drawCross(QPainter &painter, QPoint centre, int plus, int minus, const QColor &colour, int penWidth);

void drawArrow(QPainter &painter, const QImage &image, const Arrow &arrow);

// Text with its top at the point and its left edge half its width to the left,
// kept inside the picture.
void drawLabel(QPainter &painter, QPoint at, const QString &text, const QColor &colour);

} // namespace velkora::map
