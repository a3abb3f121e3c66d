#include "map/MapPainting.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace velkora::map {
namespace {

double normalisedLongitude(double longitude) { return std::fmod(std::fmod(longitude, 360) + 360, 360); }

// Copies the light picture's pixels of one row between x0 and x1 (inclusive,
// unwrapped) into the composition, wrapping across the side edges.
void copyLightSpan(QImage &composition, const QImage &light, int y, double x0, double x1)
{
    const int w = composition.width();
    if (x1 - x0 >= w - 1) {
        x0 = 0;
        x1 = w - 1;
    }
    const int first = static_cast<int>(std::ceil(x0));
    const int last = static_cast<int>(std::floor(x1));
    auto *out = reinterpret_cast<QRgb *>(composition.scanLine(y));
    const auto *in = reinterpret_cast<const QRgb *>(light.constScanLine(y));
    for (int x = first; x <= last; ++x) {
        const int wrapped = ((x % w) + w) % w;
        out[wrapped] = in[wrapped];
    }
}

void composeFlat(QImage &composition, const QImage &light, const MapFrame &frame, double latitude, double longitude,
                 double radius)
{
    const double centreX = flatPoint(frame, latitude, longitude).x();
    const double theta0 = kShortPi / 2 - latitude * kRadiansPerDegree;
    const double k = frame.pixelsPerRadian();
    for (int y = 0; y < composition.height(); ++y) {
        const double theta = y / k;
        if (std::cos(theta0 - theta) < std::cos(radius)) // farther than the radius along the meridian
            continue;
        // A row that reaches round a pole is lit across the whole map.
        const bool wholeRow = std::cos(theta0 + theta) >= std::cos(radius);
        const double half = wholeRow ? kShortPi * k : footprintHalfWidth(theta0, radius, theta) * k;
        copyLightSpan(composition, light, y, centreX - half, centreX + half);
    }
}

void composeGlobe(QImage &composition, const QImage &light, const MapProjection &projection, double latitude,
                  double longitude, double radius)
{
    const GlobeFrame &g = projection.globeFrame();
    const double phi = latitude * kRadiansPerDegree;
    const double cosRadius = std::cos(radius);
    const double cx = g.offset + g.radius, cy = g.radius;
    for (int y = 0; y < std::min(composition.height(), 2 * g.radius + 1); ++y) {
        auto *out = reinterpret_cast<QRgb *>(composition.scanLine(y));
        const auto *in = reinterpret_cast<const QRgb *>(light.constScanLine(y));
        for (int x = g.offset; x <= g.offset + 2 * g.radius && x < composition.width(); ++x) {
            const auto geo = globeInverse(projection.bin(), (x - cx) / g.radius, (cy - y) / g.radius);
            if (!geo)
                continue;
            const double p = geo->x() * kRadiansPerDegree;
            const double dl = (geo->y() - longitude) * kRadiansPerDegree;
            if (std::sin(p) * std::sin(phi) + std::cos(p) * std::cos(phi) * std::cos(dl) >= cosRadius)
                out[x] = in[x];
        }
    }
}

} // namespace

MapProjection MapProjection::flat(const MapFrame &frame)
{
    MapProjection p;
    p.m_frame = frame;
    return p;
}

MapProjection MapProjection::globe(const GlobeFrame &frame, const GlobeBin &bin)
{
    MapProjection p;
    p.m_frame.size = QSize(frame.canvasWidth, frame.canvasHeight);
    p.m_globe = frame;
    p.m_bin = bin;
    return p;
}

std::optional<QPointF> MapProjection::point(double latitude, double longitude) const
{
    if (m_globe)
        return globePoint(*m_globe, m_bin, latitude, longitude);
    return flatPoint(m_frame, latitude, normalisedLongitude(longitude));
}

std::optional<QPoint> MapProjection::markPoint(double latitude, double longitude) const
{
    if (m_globe) {
        const auto p = point(latitude, longitude);
        return p ? std::optional<QPoint>(p->toPoint()) : std::nullopt;
    }
    return map::markPoint(m_frame, latitude, longitude);
}

bool isWhiteOrYellow(const QImage &image, QPoint p)
{
    if (!image.rect().contains(p))
        return false;
    const QRgb c = image.pixel(p) & 0xffffff;
    return c == 0xffffff || c == 0xffff00;
}

QColor markColour(const QImage &image, QPoint p) { return isWhiteOrYellow(image, p) ? Qt::red : Qt::white; }

void composeFootprint(QImage &composition, const QImage &light, const QImage &dark, const MapProjection &projection,
                      double latitude, double longitude, double radius)
{
    composition = dark.convertToFormat(QImage::Format_RGB32);
    const QImage lightRgb = light.convertToFormat(QImage::Format_RGB32);
    if (projection.isGlobe())
        composeGlobe(composition, lightRgb, projection, latitude, longitude, radius);
    else
        composeFlat(composition, lightRgb, projection.frame(), latitude, longitude, radius);
}

void drawOutline(QPainter &painter, const MapProjection &projection, double latitude, double longitude, double radius)
{
    const Footprint fp = traceFootprint(latitude, radius);
    if (fp.rows.empty())
        return;
    const int width = projection.frame().width();
    const double jumpLimit = projection.isGlobe() ? 2.0 * projection.frame().height() : projection.frame().height();
    auto pointAt = [&](const OutlineRow &row, double side) {
        return projection.point(90 - row.colatitude / kRadiansPerDegree,
                                longitude + side * row.halfWidth / kRadiansPerDegree);
    };
    for (double side : {1.0, -1.0}) {
        std::optional<QPointF> previous;
        for (const OutlineRow &row : fp.rows) {
            const auto p = pointAt(row, side);
            if (p && previous && std::abs(p->x() - previous->x()) <= jumpLimit)
                painter.drawLine(*previous, *p);
            previous = p;
        }
    }
    // Closing lines from the west to the east point, across the side edge when
    // they wrap; a row that reaches round a pole bounds nothing.
    constexpr double kRoundThePole = kShortPi - 0.05;
    for (const OutlineRow *row : {&fp.rows.front(), &fp.rows.back()}) {
        if (row->halfWidth > kRoundThePole)
            continue;
        const auto west = pointAt(*row, -1), east = pointAt(*row, 1);
        if (!west || !east)
            continue;
        if (projection.isGlobe() || west->x() <= east->x()) {
            painter.drawLine(*west, *east);
        } else {
            painter.drawLine(*west, QPointF(width - 1, west->y()));
            painter.drawLine(QPointF(0, east->y()), *east);
        }
    }
}

void drawCross(QPainter &painter, QPoint centre, int plus, int minus, const QColor &colour, int penWidth)
{
    painter.setPen(QPen(colour, penWidth));
    painter.drawLine(centre + QPoint(plus, 0), centre - QPoint(minus, 0));
    painter.drawLine(centre + QPoint(0, plus), centre - QPoint(0, minus));
}

void drawArrow(QPainter &painter, const QImage &image, const Arrow &arrow)
{
    painter.setPen(QPen(markColour(image, arrow.points[0]), 1));
    const std::array<QPoint, 6> line{arrow.anchor, arrow.points[0], arrow.points[1],
                                     arrow.points[2], arrow.points[3], arrow.points[0]};
    painter.drawPolyline(line.data(), static_cast<int>(line.size()));
}

void drawLabel(QPainter &painter, QPoint at, const QString &text, const QColor &colour)
{
    const QFontMetrics metrics(painter.font());
    const int width = metrics.horizontalAdvance(text);
    const int maxLeft = std::max(0, painter.device()->width() - width);
    const int left = std::clamp(at.x() - width / 2, 0, maxLeft);
    painter.setPen(colour);
    painter.drawText(QPoint(left, at.y() + metrics.ascent()), text);
}

} // namespace velkora::map
