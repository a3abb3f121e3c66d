#pragma once
// SatFiles.SQF: the names of the satellite groups, at most 12. Reading stops at
// the end, after the 12th name, or at the first line beginning with ";".

#include <QStringList>

namespace velkora::catalogue {

inline constexpr int kMaxGroups = 12;
inline constexpr const char *kStandardGroup = "Standard";

// Throws platform::SettingsError.
QStringList readGroupNames(const QString &dataFolder);

// Inserts the name after the existing names, keeping the lines that follow
// them (comments) after it; returns its position. Throws platform::SettingsError.
int insertGroupName(const QString &dataFolder, const QString &name);
// Removes the name at that position. Throws platform::SettingsError.
void removeGroupName(const QString &dataFolder, int position);

bool isStandardGroup(const QString &name);

} // namespace velkora::catalogue
