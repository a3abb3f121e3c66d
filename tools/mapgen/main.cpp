// Renders the tracker's map and globe pictures into its data folder:
//   velkora_mapgen <data folder> [earth picture]
// Every flat map size, light and dark, political and physical, and the globe
// views for every latitude/longitude bin.

#include "MapStyles.h"

#include "map/Globe.h"
#include "map/MapFiles.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cstdio>

using namespace velkora;

namespace {

// An orthographic view of an equirectangular picture, centred where the
// tracker's projection puts the globe's centre inside the image.
QImage globeView(const QImage &picture, const map::GlobeFrame &frame, const map::GlobeBin &bin)
{
    QImage out(frame.imageSize, frame.imageSize, QImage::Format_RGB32);
    out.fill(Qt::black);
    const double cx = frame.offset + frame.radius - frame.imageLeft, cy = frame.radius;
    for (int y = 0; y < out.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const auto geo = map::globeInverse(bin, (x - cx) / frame.radius, (cy - y) / frame.radius);
            if (!geo)
                continue;
            const int sx = std::clamp(static_cast<int>((geo->y() + 180) / 360 * picture.width()), 0, picture.width() - 1);
            const int sy = std::clamp(static_cast<int>((90 - geo->x()) / 180 * picture.height()), 0, picture.height() - 1);
            row[x] = picture.pixel(sx, sy);
        }
    }
    return out;
}

bool save(const QImage &image, const QString &path)
{
    if (image.convertToFormat(QImage::Format_RGB888).save(path, "BMP"))
        return true;
    std::fprintf(stderr, "velkora_mapgen: cannot write %s\n", qPrintable(path));
    return false;
}

bool renderKind(const QImage &styled, map::MapKind kind, const QString &root)
{
    const QString flatFolder = root + "/" + map::flatMapFolder(kind);
    if (!QDir().mkpath(flatFolder))
        return false;
    const QImage dimmedStyle = mapgen::dimmed(styled);
    for (const map::MapFiles &files : map::allFlatMapFiles()) {
        if (!save(mapgen::flatMap(styled, files.size), flatFolder + "/" + files.light) ||
            !save(mapgen::flatMap(dimmedStyle, files.size), flatFolder + "/" + files.dark))
            return false;
    }
    for (map::GlobeMode mode : {map::GlobeMode::Small, map::GlobeMode::Large}) {
        const QString folder = root + "/" + map::globeFolder(kind, mode);
        if (!QDir().mkpath(folder))
            return false;
        const map::GlobeFrame frame = map::GlobeFrame::forMode(mode);
        for (const map::GlobeBin &bin : map::allGlobeBins()) {
            if (!save(globeView(styled, frame, bin), folder + "/" + map::globeFileName(bin, true)) ||
                !save(globeView(dimmedStyle, frame, bin), folder + "/" + map::globeFileName(bin, false)))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: velkora_mapgen <data folder> [earth picture]\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool synthetic = false;
    const QImage earth = mapgen::loadEarth(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString(), &synthetic);
    if (synthetic)
        std::printf("velkora_mapgen: no Earth picture, using a synthetic one\n");
    const bool ok = renderKind(mapgen::politicalStyle(earth), map::MapKind::Political, root) &&
                    renderKind(mapgen::physicalStyle(earth), map::MapKind::Physical, root);
    return ok ? 0 : 1;
}
