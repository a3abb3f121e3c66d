#include "MapStyles.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velkora::mapgen {
namespace {

constexpr double kDegree = 3.14159265358979 / 180;

// Smooth continents from a few waves: enough to tell land from sea.
QImage syntheticEarth()
{
    QImage image(1024, 512, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        const double lat = 90 - (y + 0.5) * 180.0 / image.height();
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const double lon = (x + 0.5) * 360.0 / image.width() - 180;
            const double land = std::sin(lon * 2 * kDegree) * std::cos(lat * 3 * kDegree) +
                                0.6 * std::sin((lon + 40) * 3 * kDegree + lat * kDegree);
            const bool ice = std::abs(lat) > 72;
            row[x] = ice ? qRgb(235, 240, 245) : land > 0.5 ? qRgb(110, 140, 70) : qRgb(20, 50, 120);
        }
    }
    return image;
}

} // namespace

QImage loadEarth(const QString &path, bool *synthetic)
{
    QImage earth;
    if (!path.isEmpty())
        earth.load(path);
    *synthetic = earth.isNull();
    return (*synthetic ? syntheticEarth() : earth).convertToFormat(QImage::Format_RGB32);
}

namespace {

// A line with its longitudes made continuous: a step across the 180-degree
// meridian goes on past it instead of jumping back.
QPolygonF unwrapped(const QPolygonF &line)
{
    QPolygonF out = line;
    for (int i = 1; i < out.size(); ++i) {
        double lon = line[i].x();
        while (lon - out[i - 1].x() > 180)
            lon -= 360;
        while (lon - out[i - 1].x() < -180)
            lon += 360;
        out[i].rx() = lon;
    }
    return out;
}

// Equirectangular pixels of a (longitude, latitude) line.
QPolygonF onMap(const QPolygonF &line, QSize size)
{
    QPolygonF out;
    out.reserve(line.size());
    for (const QPointF &p : line)
        out << QPointF((p.x() + 180) * size.width() / 360.0, (90 - p.y()) * size.height() / 180.0);
    return out;
}

// Draws with the painter as it is and shifted by the map's width either way,
// so what runs past a side edge shows at the other.
template <typename Draw>
void drawWrapped(QPainter &painter, QSize size, Draw draw)
{
    for (int shift : {0, -size.width(), size.width()}) {
        painter.save();
        painter.translate(shift, 0);
        draw();
        painter.restore();
    }
}

double lineWidth(QSize size) { return std::max(0.6, size.width() / 1600.0); }

void drawLines(QPainter &painter, const std::vector<QPolygonF> &lines, QSize size, const QPen &pen)
{
    painter.setPen(pen);
    drawWrapped(painter, size, [&] {
        for (const QPolygonF &line : lines)
            painter.drawPolyline(onMap(unwrapped(line), size));
    });
}

void drawBorders(QImage &image, const WorldOutlines &world, const QColor &colour)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawLines(painter, world.borders, image.size(), QPen(colour, lineWidth(image.size())));
}

// A country's area. A ring that goes once round a pole (Antarctica's coast)
// is closed along the pole's edge of the map and filled on its own; the
// others are filled together, so inner rings are holes.
QPainterPath countryArea(const Country &country, QSize size)
{
    QPainterPath area, poleAreas;
    area.setFillRule(Qt::OddEvenFill);
    for (const QPolygonF &ring : country.rings) {
        QPolygonF line = unwrapped(ring);
        if (line.size() > 1 && std::abs(line.back().x() - line.front().x()) > 180) {
            double latitudes = 0;
            for (const QPointF &p : line)
                latitudes += p.y();
            const double pole = latitudes < 0 ? -90 : 90;
            line << QPointF(line.back().x(), pole) << QPointF(line.front().x(), pole);
            QPainterPath own;
            own.addPolygon(onMap(line, size));
            poleAreas = poleAreas.united(own);
        } else {
            area.addPolygon(onMap(line, size));
        }
    }
    return poleAreas.isEmpty() ? area : area.united(poleAreas);
}

QColor countryColour(int fill)
{
    static const QColor kFills[] = {{240, 222, 160}, {196, 222, 160}, {238, 190, 172},
                                    {214, 196, 228}, {248, 208, 150}, {186, 214, 214}};
    if (fill == WorldOutlines::kIce)
        return {238, 242, 246}; // not pure white: marks there stay white
    return kFills[std::clamp(fill, 0, static_cast<int>(std::size(kFills)) - 1)];
}

} // namespace

QImage physicalStyle(const QImage &earth, const WorldOutlines *borders)
{
    QImage out = earth.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            auto lift = [](int c) { return std::min(255, 28 + static_cast<int>(255 * std::pow(c / 255.0, 0.7))); };
            row[x] = qRgb(lift(qRed(row[x])), lift(qGreen(row[x])), lift(qBlue(row[x])));
        }
    }
    if (borders)
        drawBorders(out, *borders, QColor(255, 240, 200, 170));
    return out;
}

QImage politicalMap(const WorldOutlines &world, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(160, 198, 230)); // sea
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    drawWrapped(painter, size, [&] {
        for (const Country &country : world.countries)
            painter.fillPath(countryArea(country, size), countryColour(country.fill));
    });
    const double width = lineWidth(size);
    // The grid every 30 degrees, under the outlines.
    painter.setPen(QPen(QColor(70, 100, 140, 110), width));
    for (int lon = -150; lon < 180; lon += 30)
        painter.drawLine(QPointF((lon + 180) * size.width() / 360.0, 0),
                         QPointF((lon + 180) * size.width() / 360.0, size.height()));
    for (int lat = -60; lat <= 60; lat += 30)
        painter.drawLine(QPointF(0, (90 - lat) * size.height() / 180.0),
                         QPointF(size.width(), (90 - lat) * size.height() / 180.0));
    drawLines(painter, world.coasts, size, QPen(QColor(60, 95, 140), width));
    drawLines(painter, world.borders, size, QPen(QColor(120, 80, 80), width));
    return image;
}

QImage dimmed(const QImage &picture)
{
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = qRgb(qRed(row[x]) / 3, qGreen(row[x]) / 3, qBlue(row[x]) / 3);
    }
    return out;
}

QImage flatMap(const QImage &picture, QSize size)
{
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace velkora::mapgen
