#pragma once
// A group's list file (group name + the extension, ".Sat" for the tracker): the selected satellites in the
// user's order, each with its show-on-map flag; at most 12.

#include "catalogue/CatalogueFolders.h"

#include <QString>

#include <vector>

namespace velkora::catalogue {

inline constexpr int kMaxSelected = 12;

struct SelectedSatellite {
    QString name;
    bool shown = true;
};

QString groupFilePath(const CatalogueFolders &folders, const QString &group);
// Throws platform::SettingsError when the file is missing or unreadable.
std::vector<SelectedSatellite> readGroupSelection(const CatalogueFolders &folders, const QString &group);
// The same layout under any file name (an edition's own group list files).
std::vector<SelectedSatellite> readSelectionFile(const QString &path);
void writeGroupSelection(const CatalogueFolders &folders, const QString &group,
                         const std::vector<SelectedSatellite> &selection);

bool groupFileExists(const CatalogueFolders &folders, const QString &group);
// A new group starts with the first 12 lines of Standard.Sat (its first six
// satellites). Throws platform::SettingsError.
void createGroupFromTemplate(const CatalogueFolders &folders, const QString &group);
void removeGroupFile(const CatalogueFolders &folders, const QString &group);

} // namespace velkora::catalogue
