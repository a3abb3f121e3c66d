/*
 * Turns a map kind, window size, zoom or globe bin into the folder and file names of its pictures,
 * and finds a file in a folder whatever the case of its name. flatMapFiles picks a pair from the
 * fixed table by the composed map's pixel size. Globe names are built from a bin's longitude and
 * latitude labels.
 */
#include "map/MapFiles.h"

#include <QDir>
#include <QFileInfo>

namespace velkora::map {

QString flatMapFolder(MapKind kind) { return kind == MapKind::Physical ? "BM_Maps2D" : "Maps2D"; }

std::vector<MapFiles> allFlatMapFiles()
{
    return {
        {{600, 300}, "Welt1l.bmp", "Welt1d.bmp"},
        {{750, 375}, "Welt1L_Cap.bmp", "Welt1D_Cap.bmp"},
        {{960, 480}, "Welt1L_1024.bmp", "Welt1D_1024.bmp"},
        {{1200, 600}, "Welt4l.bmp", "Welt4d.bmp"},
        {{1500, 750}, "Welt4l_Cap.bmp", "Welt4d_Cap.bmp"},
        {{1500, 750}, "Welt4L_Cap.bmp", "Welt4D_Cap.bmp"}, // zoom 2 of W2
        {{1920, 960}, "Welt4L_1024.bmp", "Welt4D_1024.bmp"},
    };
}

// Two table entries share 1500x750. Zoom 2 of W2 takes the one whose light name is spelled
// "Welt4L_Cap.bmp"; any other size takes the first entry of that size. When no size matches, the
// result is an empty MapFiles with empty names.
MapFiles flatMapFiles(WindowSize size, bool zoom2)
{
    const QSize mapSize = composedMapSize(size, zoom2);
    const auto all = allFlatMapFiles();
    const bool w2Zoomed = size == WindowSize::W2 && zoom2;
    for (const MapFiles &files : all)
        if (files.size == mapSize && (!w2Zoomed || files.light == "Welt4L_Cap.bmp"))
            return files;
    return {};
}

QString globeFolder(MapKind kind, GlobeMode mode)
{
    return QString(kind == MapKind::Physical ? "BM_" : "") + (mode == GlobeMode::Large ? "Maps3D_2" : "Maps3D");
}

QString globeFileName(const GlobeBin &bin, bool light)
{
    return bin.longitudeLabel() + bin.latitudeLabel() + (light ? "_h.bmp" : "_d.bmp");
}

std::vector<GlobeBin> allGlobeBins()
{
    std::vector<GlobeBin> bins;
    // Five latitude rows (-90, -45, 0, 45, 90) times eight longitudes (0 to 315) give 40 bins,
    // latitude outermost.
    for (int lat = -90; lat <= 90; lat += 45)
        for (int lon = 0; lon < 360; lon += 45)
            bins.push_back({lat, lon});
    return bins;
}

QString findFile(const QString &folder, const QString &name)
{
    // The exact path is tried first, so a name already in the right case needs no directory
    // listing. Otherwise the first name the filter matches is taken, in the order entryList
    // returns them.
    const QString exact = folder + "/" + name;
    if (QFileInfo::exists(exact))
        return exact;
    const QStringList matches = QDir(folder).entryList({name}, QDir::Files); // name filters ignore case
    return matches.isEmpty() ? QString() : folder + "/" + matches.first();
}

} // namespace velkora::map
