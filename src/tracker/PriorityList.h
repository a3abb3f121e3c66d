#pragma once
// Prior.SQF: satellite names in priority order (first line highest), each
// followed by a comma and an integer that is kept but has no effect.

#include <QString>

#include <vector>

namespace velkora::tracker {

struct PriorityEntry {
    QString name;
    int value = 0;
};

inline constexpr int kMaxPriorityEntries = 50;

// Throws platform::SettingsError when the file cannot be read.
std::vector<PriorityEntry> readPriorityList(const QString &dataFolder);

} // namespace velkora::tracker
