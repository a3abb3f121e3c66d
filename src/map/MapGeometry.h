#pragma once
// Geometry of the flat world map: an equirectangular picture with longitude
// 180 at the left edge. Angles derive from the short value of pi that the
// map's drawing has always used, so points land on the same pixels.

#include <QPoint>
#include <QPointF>
#include <QSize>

#include <array>
#include <string>

namespace velkora::map {

inline constexpr double kShortPi = 3.1415928;
inline constexpr double kRadiansPerDegree = kShortPi / 180;

// One flat map: its pixel size and pixels per degree (equal in x and y).
struct MapFrame {
    QSize size;
    double pixelsPerDegree = 0;

    static MapFrame forScale(double mapScale, bool zoom2);
    int width() const { return size.width(); }
    int height() const { return size.height(); }
    double pixelsPerRadian() const { return pixelsPerDegree / kRadiansPerDegree; }
};

// The unrounded point of a latitude and an east longitude (0..360 or -180..180).
QPointF flatPoint(const MapFrame &frame, double latitude, double longitude);
// The mark point of the satellite and the sun: one pixel up and left, wrapped
// once across the width, kept on the map and rounded.
QPoint markPoint(const MapFrame &frame, double latitude, double longitude);
// The station's and observer 2's point.
QPoint stationPoint(const MapFrame &frame, double latitude, double longitude);

// Half width in longitude (radians) of a footprint of the given radius around
// a centre at centreColatitude, on the row at colatitude (all radians); pi for
// a row wholly inside, 0 for one outside.
double footprintHalfWidth(double centreColatitude, double radius, double colatitude);

// A point of the footprint's outline: the point at the earth central angle
// radius from the centre (degrees, east longitude -180..180 at the centre)
// in the direction bearing (radians, clockwise from north).
QPointF outlinePoint(double latitude, double longitude, double radius, double bearing); // (longitude, latitude)

// Wraps an x coordinate into 0..width.
double wrapX(double x, int width);

// The direction arrow: polyline anchor, P0, P1, P2, P3, P0.
struct Arrow {
    QPoint anchor;
    std::array<QPoint, 4> points; // P0..P3
};
// From the satellite's point now and a little later; a step across the side
// edge of a map of the given width is brought back.
Arrow directionArrow(QPointF now, QPointF ahead, int mapWidth);

// Horizontal offset of the view into the composed map so that map column
// centreX lies in the middle of a view viewWidth wide (zoom 1).
int centredOffset(int centreX, int mapWidth, int viewWidth);
// Zoom 2: the view's top-left corner in the doubled map around the satellite.
QPoint zoomCut(QPoint satellite, QSize map, QSize view);

// The 4-character locator under a view pixel, given the view's offsets into
// the composed map.
std::string locatorUnderMouse(QPoint mouse, QPoint viewOffset, QSize map);
// Where the locator label goes: 20 pixels above the mouse (below it near the
// view's top), 32 pixels further left near the view's right edge.
QPoint locatorLabelPosition(QPoint mouse, QSize view);

} // namespace velkora::map
