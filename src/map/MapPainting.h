#pragma once
// Drawing on a composed map picture: the lit footprint, outlines, marks,
// arrows, labels and track dots, in the flat or a globe projection.

#include "map/Globe.h"
#include "map/MapGeometry.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <functional>
#include <optional>
#include <vector>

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

// A composed pixel that is pure white or pure yellow: marks drawn there turn
// red, elsewhere they keep their own colour.
bool isWhiteOrYellow(const QImage &image, QPoint p);
QColor markColour(const QImage &image, QPoint p, const QColor &usual = Qt::white);

// The composition: the dark picture everywhere, the light one inside the
// footprint around (latitude, longitude) in degrees. All three images have one size.
void composeFootprint(QImage &composition, const QImage &light, const QImage &dark, const MapProjection &projection,
                      double latitude, double longitude, double radius);

// The outline of a footprint in pixels. On the flat map one line all round,
// its x unwrapped (it may run past the side edges; draw it wrapped); an
// outline round a pole runs once across the whole width and needs no closing
// line. On a globe the pieces on the visible hemisphere.
std::vector<QPolygonF> outlinePolylines(const MapProjection &projection, double latitude, double longitude,
                                        double radius);
// The outline of a footprint, without filling, wrapped across the side edges.
void drawOutline(QPainter &painter, const MapProjection &projection, double latitude, double longitude, double radius);

// Runs draw() with the painter as it is and, on the flat map, shifted by the
// map's width either way, so a mark that passes a side edge shows whole at
// the other one.
void drawWrapped(QPainter &painter, const MapProjection &projection, const std::function<void()> &draw);

// A cross with arms `plus` to the right and down and `minus` to the left and up.
void drawCross(QPainter &painter, QPoint centre, int plus, int minus, const QColor &colour, int penWidth);

// Red where the pixel under P0 is white or yellow, else white; wrapped.
void drawArrow(QPainter &painter, const MapProjection &projection, const QImage &image, const Arrow &arrow);

// Where the satellites' labels go: centred under their point, kept inside the
// visible part of the map, and moved off the labels and arrows placed before
// them, with a gap so that two labels never read as one line.
class LabelLayout {
public:
    static constexpr int kGap = 4; // pixels between a label and anything else

    // visible: the part of the composed map the view shows (its left column
    // unwrapped on the flat map).
    LabelLayout(const MapProjection &projection, const QRect &visible);
    // Keeps a box of the composed map (x unwrapped) free of labels: an arrow.
    void reserve(const QRect &box);
    // The label's box (x unwrapped) for a text of the given size whose top
    // centre belongs at `at`.
    QRect place(QPoint at, QSize size);

private:
    bool isFree(const QRect &box) const;
    QRect keptInside(QRect box) const;
    int toView(int x) const;

    int m_mapWidth, m_mapHeight, m_viewLeft, m_viewWidth, m_viewTop, m_viewHeight;
    bool m_wraps;
    std::vector<QRect> m_taken; // in view columns
};

// A label's picture (LabelPictures: text with a dark halo, so it reads over
// any map) with its text in the box; wrapped.
void drawLabel(QPainter &painter, const MapProjection &projection, const QRect &box, const QImage &picture);

} // namespace velkora::map
