/*
 * Translates between an edition's own start-switch file and the tracker's 23-line SatStart.SQF
 * layout. Reading builds the tracker layout from both files, and writing sends it back through the
 * same mapping. An edition with empty trackerLines uses SatStart.SQF directly in both directions.
 */
#include "editions/EditionStartFile.h"

#include "platform/SettingsFile.h"

#include <algorithm>

namespace velkora::editions {

namespace {

const char *const kTrackerFile = "SatStart.SQF";

// What a line the edition has no switch for holds: the redraw interval of the
// map and the automatic TX stop are numbers; all else is a flag.
QString neutralLine(int trackerLine)
{
    switch (trackerLine) {
    case 9: return "60";
    case 21: return "0";
    default: return "-";
    }
}

bool contains(const std::vector<int> &lines, int line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

QStringList startSwitchLines(const StartFile &file, const QString &dataFolder)
{
    // Read even when a mapping exists, because the winning lines take their values from it.
    const QStringList tracker = platform::readLines(dataFolder + kTrackerFile);
    if (file.trackerLines.empty())
        return tracker;

    const QStringList own = platform::readLines(dataFolder + file.fileName);
    QStringList lines;
    // All 23 lines are filled with neutral values first, so any tracker line no own line maps to
    // keeps its default.
    for (int line = 1; line <= kTrackerStartLines; ++line)
        lines << neutralLine(line);
    for (int k = 1; k <= static_cast<int>(file.trackerLines.size()); ++k) {
        // value() yields an empty string past the end, so a short own file leaves empty values. On
        // a plus-or-minus line these become "-", as does "x".
        QString value = own.value(k - 1);
        if (contains(file.plusOrMinusLines, k) && !value.startsWith('+'))
            value = "-";
        lines[file.trackerLines[k - 1] - 1] = value;
    }
    // Applied last, so the tracker's values override whatever the own file held on these lines.
    for (int line : file.trackerLinesThatWin)
        lines[line - 1] = tracker.value(line - 1);
    return lines;
}

void writeStartSwitchLines(const StartFile &file, const QString &dataFolder, const QStringList &trackerLines)
{
    if (file.trackerLines.empty()) {
        platform::SettingsWriter writer(dataFolder + kTrackerFile);
        for (int line = 1; line <= kTrackerStartLines; ++line)
            writer.text(trackerLines.value(line - 1));
        writer.commit();
        return;
    }
    platform::SettingsWriter writer(dataFolder + file.fileName);
    // Own lines are written in their own order, each from the tracker line it maps to.
    for (int trackerLine : file.trackerLines)
        writer.text(trackerLines.value(trackerLine - 1));
    writer.commit();
}

} // namespace velkora::editions
