#pragma once
// The country and coast outlines of data/world-outlines.txt (converted from
// Natural Earth by tools/convert-world-atlas.py): arcs shared between the
// rings of neighbouring countries, each marked as border or coast.

#include <QPolygonF>
#include <QString>

#include <optional>
#include <vector>

namespace velkora::mapgen {

struct Country {
    int fill = 0;                  // colour class 0..5, or kIce
    std::vector<QPolygonF> rings;  // (longitude, latitude) in degrees
};

struct WorldOutlines {
    static constexpr int kIce = 9;
    std::vector<QPolygonF> borders; // between two countries
    std::vector<QPolygonF> coasts;
    std::vector<Country> countries;
};

// Nothing, with the reason in *error, when the file cannot be read or is malformed.
std::optional<WorldOutlines> readWorldOutlines(const QString &path, QString *error);

} // namespace velkora::mapgen
