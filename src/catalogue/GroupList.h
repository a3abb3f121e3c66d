#pragma once
// The group list (SatFiles.SQF for the tracker): the names of the satellite groups, at most 12. Reading stops at
// the end, after the 12th name, or at the first line beginning with ";" (a list that allows comments between its
// names passes over such lines). Blank lines are no names.

#include "catalogue/CatalogueFolders.h"

#include <QStringList>

namespace velkora::catalogue {

inline constexpr int kMaxGroups = 12;
inline constexpr const char *kStandardGroup = "Standard";

// A name a group file can be made of: not empty, no ";" at its start, no
// folder separator (the file is "<name>.Sat" in the data folder) and no
// control character. Names typed in the dialog and names read back alike.
bool isValidGroupName(const QString &name);

// Throws platform::SettingsError, naming the line of a name that is not valid.
QStringList readGroupNames(const CatalogueFolders &folders);

// Inserts the name after the existing names, keeping the lines that follow
// them (comments) after it; returns its position. Throws platform::SettingsError.
int insertGroupName(const CatalogueFolders &folders, const QString &name);
// Removes the name at that position. Throws platform::SettingsError.
void removeGroupName(const CatalogueFolders &folders, int position);

bool isStandardGroup(const QString &name);

} // namespace velkora::catalogue
