/*
 * Converts latitude and longitude to pixels of the flat map and pixels back to a locator, sizes a
 * map from its scale, and does the spherical geometry of footprints. It also places the direction
 * arrow and the view's cut into the composed map. The functions are pure and share only the
 * kShortPi-based constants, so they can be called in any order.
 */
#include "map/MapGeometry.h"

#include "orbit/Maidenhead.h"

#include <algorithm>
#include <cmath>

namespace velkora::map {
namespace {

constexpr double kClamp = 0.001;

// arctan(v / sqrt(1 - v^2)) with 1 - v^2 held at 0.001 at least.
double clampedArcSine(double v)
{
    // The floor of kClamp keeps the root real and nonzero for any v. For example, v = 1 gives
    // atan(1 / sqrt(0.001)) ≈ 1.539 rather than pi/2.
    return std::atan(v / std::sqrt(std::max(1 - v * v, kClamp)));
}

int clampTo(int v, int last) { return std::clamp(v, 0, last); }

} // namespace

MapFrame MapFrame::forScale(double mapScale, bool zoom2)
{
    // With mapScale 1 and no zoom, k = 1.666667 pixels per degree and the size is
    // lround(600.00012) x lround(300.00006) = 600x300. Zoom 2 uses twice the factor.
    const double k = mapScale * (zoom2 ? 3.333333 : 1.666667);
    return {QSize(static_cast<int>(std::lround(360 * k)), static_cast<int>(std::lround(180 * k))), k};
}

QPointF flatPoint(const MapFrame &frame, double latitude, double longitude)
{
    // Longitude 0 lands in the middle column and 180 at the left edge. With k = 1.666667,
    // longitude 10 gives x = 190k ≈ 316.7, and 200 (or -160) gives 20k ≈ 33.3. Latitude 90 gives
    // row 0.
    if (longitude < 0)
        longitude += 360;
    const double k = frame.pixelsPerDegree;
    return {longitude < 180 ? (longitude + 180) * k : (longitude - 180) * k, (90 - latitude) * k};
}

QPoint markPoint(const MapFrame &frame, double latitude, double longitude)
{
    QPointF p = flatPoint(frame, latitude, longitude) - QPointF(1, 1);
    // The clamp holds the one-pixel shift on the map: longitude 180 gives x = 0 - 1 = -1, which
    // becomes column 0.
    if (p.x() > frame.width())
        p.rx() -= frame.width();
    return {clampTo(static_cast<int>(std::lround(p.x())), frame.width() - 1),
            clampTo(static_cast<int>(std::lround(p.y())), frame.height() - 1)};
}

QPoint stationPoint(const MapFrame &frame, double latitude, double longitude)
{
    // Unlike markPoint, there is no shift and no clamp. The double fmod brings any longitude,
    // negative too, into 0..360 counted from 180 west. For example, -170 becomes 10, so on a
    // 600-wide map x = lround(600 / 360 * 10) = 17.
    const double lon = std::fmod(std::fmod(longitude + 180, 360) + 360, 360);
    return {static_cast<int>(std::lround(frame.width() / 360.0 * lon)),
            static_cast<int>(std::lround((90 - latitude) * frame.height() / 180.0))};
}

double footprintHalfWidth(double centreColatitude, double radius, double colatitude)
{
    // Spherical law of cosines solved for the longitude difference, so u is that half width's
    // cosine. A zero denominator (centre or row exactly at a pole) makes u infinite or NaN, and
    // the row then gets width 0.
    const double denominator = std::sin(centreColatitude) * std::sin(colatitude);
    const double u = (std::cos(radius) - std::cos(centreColatitude) * std::cos(colatitude)) / denominator;
    if (!std::isfinite(u))
        return 0;
    return kShortPi / 2 - clampedArcSine(u);
}

QPointF outlinePoint(double latitude, double longitude, double radius, double bearing)
{
    const double phi0 = latitude * kRadiansPerDegree;
    // Destination point on the sphere. The sine is clamped before asin because rounding can push
    // it just past ±1. The longitude is the centre's plus dl, unwrapped, so it may leave
    // -180..180.
    const double sinPhi = std::sin(phi0) * std::cos(radius) + std::cos(phi0) * std::sin(radius) * std::cos(bearing);
    const double phi = std::asin(std::clamp(sinPhi, -1.0, 1.0));
    const double dl = std::atan2(std::sin(bearing) * std::sin(radius) * std::cos(phi0),
                                 std::cos(radius) - std::sin(phi0) * sinPhi);
    return {longitude + dl / kRadiansPerDegree, phi / kRadiansPerDegree};
}

double wrapX(double x, int width)
{
    const double w = width;
    // Uses floor rather than fmod, so negative x wraps as well: with width 600, x = -10 gives 590
    // and x = 600 gives 0.
    return x - std::floor(x / w) * w;
}

Arrow directionArrow(QPointF now, QPointF ahead, int mapWidth)
{
    // A near-zero dx is nudged so dy/dx stays finite. A step longer than 500 pixels is taken as a
    // crossing of the side edge and shortened by one map width. For example, x 595 then 5 on a
    // 600-wide map gives dx = -590 + 600 = 10.
    double dx = ahead.x() - now.x();
    if (std::abs(dx) < 0.00001)
        dx = 0.00001;
    if (std::abs(dx) > 500)
        dx += dx > 0 ? -mapWidth : mapWidth;
    // dy is negated because screen y grows downward. a is then the heading in 0..2pi,
    // counter-clockwise from east. b = 2pi - a turns it back into a screen angle, so moving
    // straight up gives b ≈ 3pi/2 and sin(b) = -1.
    const double dy = -(ahead.y() - now.y());
    double a = std::atan(std::clamp(dy / dx, -1000.0, 1000.0));
    if (dx < 0)
        a += kShortPi;
    else if (dy < 0)
        a += 2 * kShortPi;
    const double b = 2 * kShortPi - a;

    // The arrow hangs 10 pixels above the satellite when it moves up, and 25 pixels below
    // otherwise.
    const QPointF anchor = dy > 0 ? now + QPointF(0, -10) : now + QPointF(0, 25);
    auto along = [&](double length, double angle) {
        return (anchor + length * QPointF(std::cos(angle), std::sin(angle))).toPoint();
    };
    constexpr double kBarb = 0.4115;
    return {anchor.toPoint(), {along(20, b), along(15, b - kBarb), along(30, b), along(15, b + kBarb)}};
}

int centredOffset(int centreX, int mapWidth, int viewWidth)
{
    // For centreX 100, map 600 and view 400: 100 - 200 = -100, which wraps to 500. The view starts
    // at column 500 and its middle falls on column 100 after wrapping.
    return static_cast<int>(wrapX(centreX - viewWidth / 2, mapWidth));
}

QPoint zoomCut(QPoint satellite, QSize map, QSize view)
{
    // Only the top is clamped, to the map rows. For example, satellite y 50 with a 300-high view
    // gives 50 - 150 = -100, which becomes 0.
    const int top = std::clamp(satellite.y() - view.height() / 2, 0, map.height() - view.height() - 1);
    return {centredOffset(satellite.x(), map.width(), view.width()), top};
}

std::string locatorUnderMouse(QPoint mouse, QPoint viewOffset, QSize map)
{
    const int w = map.width();
    // Inverse of flatPoint, with the sum of offset and mouse wrapped once only. On a 600-wide map,
    // column 0 gives longitude 180 and column 450 gives 450, which becomes 90.
    int a = mouse.x() + viewOffset.x();
    if (a >= w)
        a -= w;
    double longitude = a * 360.0 / w + 180;
    if (longitude > 360)
        longitude -= 360;
    const double latitude = 90 - (mouse.y() + viewOffset.y()) * 180.0 / map.height();
    return orbit::positionToLocator(latitude, longitude, 4);
}

QPoint locatorLabelPosition(QPoint mouse, QSize view)
{
    constexpr int kAbove = 20, kLeft = 32;
    return {mouse.x() > view.width() - kLeft ? mouse.x() - kLeft : mouse.x(),
            mouse.y() < kAbove ? mouse.y() + kAbove : mouse.y() - kAbove};
}

} // namespace velkora::map
