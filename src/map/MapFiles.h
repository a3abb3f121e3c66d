#pragma once
// Where the map and globe pictures lie in the program's data folder and what
// their files are called.

#include "map/Globe.h"
#include "map/WindowSizes.h"

#include <QSize>
#include <QString>

#include <vector>

namespace velkora::map {

enum class MapKind { Political, Physical }; // labels "Pl" and "BM"

struct MapFiles {
    QSize size;
    QString light; // shown inside the main satellite's footprint
    QString dark;  // shown elsewhere
};

// Sub-folder of the flat maps: "Maps2D" or "BM_Maps2D".
QString flatMapFolder(MapKind kind);
// The pair of pictures for a window size and zoom.
MapFiles flatMapFiles(WindowSize size, bool zoom2);
// Every flat map pair there is (the generator writes them all).
std::vector<MapFiles> allFlatMapFiles();

// "Maps3D" / "Maps3D_2", with "BM_" before it for the physical kind.
QString globeFolder(MapKind kind, GlobeMode mode);
// File name of a globe picture without folder: longitude label, latitude
// label, "_h.bmp" (light) or "_d.bmp" (dark).
QString globeFileName(const GlobeBin &bin, bool light);
// The picture whose presence tells that the large globe views exist.
inline constexpr const char *kLargeGlobeProbe = "000_45_D.BMP";
// All bins for which globe pictures exist.
std::vector<GlobeBin> allGlobeBins();

// A file in a folder, its name compared without case as the pictures'
// original platform does; empty when there is none.
QString findFile(const QString &folder, const QString &name);

} // namespace velkora::map
