#include "MapStyles.h"

#include <cmath>

namespace velkora::mapgen {
namespace {

constexpr double kDegree = 3.14159265358979 / 180;

bool looksLikeSea(QRgb c)
{
    return qBlue(c) > qRed(c) + 12 && qBlue(c) >= qGreen(c);
}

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

QImage physicalStyle(const QImage &earth) { return earth; }

QImage politicalStyle(const QImage &earth)
{
    QImage out(earth.size(), QImage::Format_RGB32);
    const double perDegreeX = earth.width() / 360.0, perDegreeY = earth.height() / 180.0;
    for (int y = 0; y < earth.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(earth.constScanLine(y));
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        const bool parallel = std::fmod(y / perDegreeY, 30.0) < 1 / perDegreeY;
        for (int x = 0; x < earth.width(); ++x) {
            const bool meridian = std::fmod(x / perDegreeX, 30.0) < 1 / perDegreeX;
            const bool sea = looksLikeSea(in[x]);
            QRgb c = sea ? qRgb(60, 110, 190) : qRgb(215, 200, 140);
            if (!sea && qGray(in[x]) > 200)
                c = qRgb(240, 240, 235); // ice
            if (parallel || meridian)
                c = sea ? qRgb(40, 80, 150) : qRgb(150, 140, 100);
            row[x] = c;
        }
    }
    return out;
}

QImage dimmed(const QImage &picture)
{
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            row[x] = qRgb(qRed(row[x]) * 2 / 5, qGreen(row[x]) * 2 / 5, qBlue(row[x]) * 2 / 5);
    }
    return out;
}

QImage flatMap(const QImage &picture, QSize size)
{
    return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace velkora::mapgen
