/*
 * Parses the outlines text file line by line. "arc" lines give a delta-encoded line in hundredths
 * of a degree, filed as border ("b") or coast. "country" lines start a country with its fill
 * number. "ring" lines join earlier arcs by index into a ring of the latest country, so a ring can
 * only name arcs read above it. The first bad line stops reading, with its line number in *error.
 */
#include "WorldOutlines.h"

#include <QFile>
#include <QTextStream>

namespace velkora::mapgen {
namespace {

constexpr double kUnitsPerDegree = 100;

std::optional<QPolygonF> readArc(const QStringList &fields)
{
    // Fields 0 and 1 are the keyword and kind, and the rest are x/y pairs, so an arc needs at
    // least two points and no odd field.
    if (fields.size() < 6 || fields.size() % 2 != 0)
        return std::nullopt;
    QPolygonF arc;
    long x = 0, y = 0;
    for (int i = 2; i < fields.size(); i += 2) {
        bool okX = false, okY = false;
        // Each pair is an offset from the previous point: "arc c 1000 500 -50 20" gives (10, 5)
        // then (9.5, 5.2).
        x += fields[i].toLong(&okX);
        y += fields[i + 1].toLong(&okY);
        if (!okX || !okY)
            return std::nullopt;
        arc << QPointF(x / kUnitsPerDegree, y / kUnitsPerDegree);
    }
    return arc;
}

// A ring from arc numbers; -n-1 is arc n walked backwards. Joined arcs share
// their end point, which is kept once.
std::optional<QPolygonF> readRing(const QStringList &fields, const std::vector<QPolygonF> &arcs)
{
    QPolygonF ring;
    for (int i = 1; i < fields.size(); ++i) {
        bool ok = false;
        const int reference = fields[i].toInt(&ok);
        // Example: -1 refers to arc 0 reversed.
        const int index = reference >= 0 ? reference : -reference - 1;
        if (!ok || index >= static_cast<int>(arcs.size()))
            return std::nullopt;
        QPolygonF arc = arcs[index];
        if (reference < 0)
            std::reverse(arc.begin(), arc.end());
        // Drops the first point of each later arc, which repeats the previous arc's end.
        ring += ring.isEmpty() ? arc : arc.mid(1);
    }
    return ring;
}

} // namespace

std::optional<WorldOutlines> readWorldOutlines(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = path + ": " + file.errorString();
        return std::nullopt;
    }
    WorldOutlines world;
    std::vector<QPolygonF> arcs;
    QTextStream in(&file);
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber) {
        const QString line = in.readLine();
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        bool ok = true;
        // fields is never empty here, because blank lines were skipped above.
        if (fields[0] == "arc" && fields.size() > 1) {
            const auto arc = readArc(fields);
            ok = arc.has_value();
            if (ok) {
                // Every arc is indexed in read order for rings, whichever list it also goes to.
                arcs.push_back(*arc);
                (fields[1] == "b" ? world.borders : world.coasts).push_back(*arc);
            }
        } else if (fields[0] == "country" && fields.size() == 2) {
            // A fill that is not an integer clears ok, which makes the line malformed.
            world.countries.push_back({fields[1].toInt(&ok), {}});
        } else if (fields[0] == "ring" && !world.countries.empty()) {
            const auto ring = readRing(fields, arcs);
            ok = ring.has_value();
            if (ok)
                world.countries.back().rings.push_back(*ring);
        } else {
            ok = false;
        }
        if (!ok) {
            *error = QString("%1: line %2 is malformed").arg(path).arg(lineNumber);
            return std::nullopt;
        }
    }
    if (world.countries.empty()) {
        *error = path + ": no countries";
        return std::nullopt;
    }
    return world;
}

} // namespace velkora::mapgen
