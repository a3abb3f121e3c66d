#pragma once
// An edition's own start-switch file seen through the tracker's SatStart.SQF:
// its lines are put where the tracker's modules expect them, and the lines
// that belong to the tracker come from the tracker's file.

#include "editions/Edition.h"

#include <QString>
#include <QStringList>

namespace velkora::editions {

inline constexpr int kTrackerStartLines = 23;

// The 23 lines of SatStart.SQF as the edition starts with them. Lines the
// edition has no switch for read as off (integers as their neutral value).
// Throws platform::SettingsError naming the file that cannot be read.
QStringList startSwitchLines(const StartFile &file, const QString &dataFolder);

// Writes the edition's own file from the tracker's 23 lines (the winning lines
// carry the values read from SatStart.SQF, as held). Throws platform::SettingsError.
void writeStartSwitchLines(const StartFile &file, const QString &dataFolder, const QStringList &trackerLines);

} // namespace velkora::editions
