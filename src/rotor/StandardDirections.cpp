/*
 * Reads the standard directions from StandPos.SQF in the data folder and formats each one as its
 * list line.
 */
#include "rotor/StandardDirections.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace velkora::rotor {

QString StandardDirection::listText() const
{
    // For example, "North-East" and 45 give "North-Ea 45".
    return name.left(8).leftJustified(8) + " " + QString::number(azimuth);
}

std::vector<StandardDirection> readStandardDirections(const QString &dataFolder)
{
    const QString path = QDir(dataFolder).filePath(kStandardDirectionsFile);
    std::vector<StandardDirection> directions;
    for (const QString &line : platform::SettingsReader(path).list()) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype comma = line.indexOf(',');
        bool ok = false;
        const int azimuth = comma < 0 ? 0 : line.mid(comma + 1).trimmed().toInt(&ok);
        if (!ok)
            throw platform::SettingsError(path, "expected name,azimuth: " + line);
        // Lines past the fiftieth are still parsed, so a malformed one there also throws, but none
        // of them is kept.
        if (static_cast<int>(directions.size()) < kMaxStandardDirections)
            directions.push_back({line.left(comma), azimuth});
    }
    return directions;
}

} // namespace velkora::rotor
