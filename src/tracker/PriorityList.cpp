/*
 * Reads the priority file's lines through the settings reader into name and value pairs, in file
 * order, keeping at most kMaxPriorityEntries of them.
 */
#include "tracker/PriorityList.h"

#include "platform/SettingsFile.h"

namespace velkora::tracker {

std::vector<PriorityEntry> readPriorityList(const QString &dataFolder)
{
    platform::SettingsReader reader(dataFolder + "Prior.SQF");
    std::vector<PriorityEntry> entries;
    for (const QString &line : reader.list()) {
        if (static_cast<int>(entries.size()) == kMaxPriorityEntries)
            break;
        const qsizetype comma = line.indexOf(',');
        PriorityEntry entry;
        // A line without a comma is the whole name with value 0, and text after the comma that is
        // no integer also gives 0 through toInt.
        entry.name = comma < 0 ? line : line.left(comma);
        if (comma >= 0)
            entry.value = line.mid(comma + 1).trimmed().toInt();
        entries.push_back(entry);
    }
    return entries;
}

} // namespace velkora::tracker
