// Renders the tracker's map and globe pictures into its data folder:
//   velkora_mapgen <data folder> <world outlines> [earth picture] [--physical-borders]
// Every flat map size, light and dark, political (drawn from the outlines)
// and physical (from the Earth picture), and the globe views for every
// latitude/longitude bin.

#include "MapStyles.h"

#include "map/Globe.h"
#include "map/MapFiles.h"

#include <QDir>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <cstdio>

using namespace velkora;

namespace {

// The political map the globe views are sampled from.
constexpr QSize kGlobeSourceSize(2048, 1024);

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

// Writes one map kind: every flat map size from flatPicture(size), and the
// globe views sampled from the equirectangular globeSource.
bool renderKind(map::MapKind kind, const std::function<QImage(QSize)> &flatPicture, const QImage &globeSource,
                const QString &root)
{
    const QString flatFolder = root + "/" + map::flatMapFolder(kind);
    if (!QDir().mkpath(flatFolder))
        return false;
    for (const map::MapFiles &files : map::allFlatMapFiles()) {
        const QImage light = flatPicture(files.size);
        if (!save(light, flatFolder + "/" + files.light) || !save(mapgen::dimmed(light), flatFolder + "/" + files.dark))
            return false;
    }
    const QImage dimmedGlobe = mapgen::dimmed(globeSource);
    for (map::GlobeMode mode : {map::GlobeMode::Small, map::GlobeMode::Large}) {
        const QString folder = root + "/" + map::globeFolder(kind, mode);
        if (!QDir().mkpath(folder))
            return false;
        const map::GlobeFrame frame = map::GlobeFrame::forMode(mode);
        for (const map::GlobeBin &bin : map::allGlobeBins()) {
            if (!save(globeView(globeSource, frame, bin), folder + "/" + map::globeFileName(bin, true)) ||
                !save(globeView(dimmedGlobe, frame, bin), folder + "/" + map::globeFileName(bin, false)))
                return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const bool physicalBorders = args.removeAll("--physical-borders") > 0;
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: velkora_mapgen <data folder> <world outlines> [earth picture] [--physical-borders]\n");
        return 2;
    }
    const QString root = args[0];
    QString error;
    const auto world = mapgen::readWorldOutlines(args[1], &error);
    if (!world) {
        std::fprintf(stderr, "velkora_mapgen: %s\n", qPrintable(error));
        return 1;
    }
    bool synthetic = false;
    const QImage earth = mapgen::loadEarth(args.value(2), &synthetic);
    if (synthetic)
        std::printf("velkora_mapgen: no Earth picture, using a synthetic one\n");
    const QImage physical = mapgen::physicalStyle(earth, physicalBorders ? &*world : nullptr);
    const QImage politicalGlobe = mapgen::politicalMap(*world, kGlobeSourceSize);
    const bool ok =
        renderKind(map::MapKind::Political, [&](QSize size) { return mapgen::politicalMap(*world, size); },
                   politicalGlobe, root) &&
        renderKind(map::MapKind::Physical, [&](QSize size) { return mapgen::flatMap(physical, size); }, physical, root);
    return ok ? 0 : 1;
}
