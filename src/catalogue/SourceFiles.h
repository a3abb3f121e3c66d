#pragma once
// The element source file of each group: line k of SatSources.SQF (or of its
// sibling for configurations 2-4, in the settings root) belongs to the group in
// position k of SatFiles.SQF; an edition's own list belongs to its own groups.
// A path beginning "Kepler" is relative to the settings root; any other path is absolute.

#include "catalogue/CatalogueFolders.h"

#include <QString>
#include <QStringList>

namespace velkora::catalogue {

inline constexpr int kSourceLines = 12;

// "SatSources.SQF", "SatSourcesII.SQF", "SatSourcesIII.SQF", "SatSourcesIV.SQF".
QString sourceListFileName(int configurationIndex);
// That file, or the edition's own list in the data folder.
QString sourceListPath(const CatalogueFolders &folders);

// The 12 lines of the list; missing lines read as empty. Throws platform::SettingsError.
QStringList readSourceList(const CatalogueFolders &folders);
void writeSourceList(const CatalogueFolders &folders, QStringList lines);

// The full path of the group's element file (empty when it has none).
QString resolveSource(const CatalogueFolders &folders, int groupPosition);
QString resolveSourcePath(const QString &settingsRoot, const QString &line);
// The line that names an element file: relative ("Kepler/...") for a file in
// the settings root's download folder, so the list survives a moved home folder.
QString sourceLine(const QString &settingsRoot, const QString &path);

// Line `groupPosition` := the file's line; all 12 lines are rewritten.
// Throws platform::SettingsError.
void storeSource(const CatalogueFolders &folders, int groupPosition, const QString &path);
// Inserts a line at that position; the lines after it move down and the list
// stays 12 lines long. Throws platform::SettingsError.
void insertSourceLine(const CatalogueFolders &folders, int groupPosition,
                      const QString &line);
// Removes the line at that position: the lines after it move up and the
// written list is one line shorter. Throws platform::SettingsError.
void removeSourceLine(const CatalogueFolders &folders, int groupPosition);

} // namespace velkora::catalogue
