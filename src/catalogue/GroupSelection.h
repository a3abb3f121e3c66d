#pragma once
// A group's list file (group name + ".Sat"): the selected satellites in the
// user's order, each with its show-on-map flag; at most 12.

#include <QString>

#include <vector>

namespace velkora::catalogue {

inline constexpr int kMaxSelected = 12;

struct SelectedSatellite {
    QString name;
    bool shown = true;
};

QString groupFileName(const QString &group);
// Throws platform::SettingsError when the file is missing or unreadable.
std::vector<SelectedSatellite> readGroupSelection(const QString &dataFolder, const QString &group);
// The same layout under any file name (an edition's own group list files).
std::vector<SelectedSatellite> readSelectionFile(const QString &path);
void writeGroupSelection(const QString &dataFolder, const QString &group,
                         const std::vector<SelectedSatellite> &selection);

bool groupFileExists(const QString &dataFolder, const QString &group);
// A new group starts with the first 12 lines of Standard.Sat (its first six
// satellites). Throws platform::SettingsError.
void createGroupFromTemplate(const QString &dataFolder, const QString &group);
void removeGroupFile(const QString &dataFolder, const QString &group);

} // namespace velkora::catalogue
