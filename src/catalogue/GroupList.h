#pragma once
// SatFiles.SQF: the names of the satellite groups, at most 12. Reading stops at
// the end, after the 12th name, or at the first line beginning with ";".

#include <QStringList>

namespace velkora::catalogue {

inline constexpr int kMaxGroups = 12;
inline constexpr const char *kStandardGroup = "Standard";

// Throws platform::SettingsError.
QStringList readGroupNames(const QString &dataFolder);

} // namespace velkora::catalogue
