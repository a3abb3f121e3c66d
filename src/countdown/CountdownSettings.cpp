/*
 * Reads and writes the countdown settings file as seven values in a fixed order: top, left, open
 * at start, minimum elevation, sort, attached, offset. read and write must keep the same order,
 * since the reader takes values one after another.
 */
#include "countdown/CountdownSettings.h"

#include "platform/SettingsFile.h"

#include <algorithm>

namespace velkora::countdown {

CountdownSettings CountdownSettings::read(const QString &dataFolder)
{
    // The file name is appended to the folder directly; no separator is added.
    platform::SettingsReader reader(dataFolder + kFileName);
    CountdownSettings s;
    s.top = reader.integer();
    s.left = reader.integer();
    // A flag is on only for '+'; any other character reads as off.
    s.openAtStart = reader.flag() == '+';
    // Example: 120 becomes 90 and -5 becomes 0.
    s.minimumElevation = std::clamp(reader.integer(), 0, kMaxElevation);
    s.sortByLetters = reader.flag() == '+';
    s.attached = reader.flag() == '+';
    s.offset = std::clamp(reader.integer(), -kMaxOffset, kMaxOffset);
    return s;
}

void CountdownSettings::write(const QString &dataFolder) const
{
    platform::SettingsWriter(dataFolder + kFileName)
        .integer(top)
        .integer(left)
        .flag(openAtStart)
        .integer(minimumElevation)
        .flag(sortByLetters)
        .flag(attached)
        .integer(offset)
        .commit();
}

} // namespace velkora::countdown
