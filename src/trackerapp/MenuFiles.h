#pragma once
// What the "&Programs", "Auxiliary Files" and "&?" menus open: Program.SQF,
// Auxiliary.SQF and the documents delivered with the program.

#include <QString>
#include <vector>

namespace velkora::trackerapp {

struct MenuEntry {
    QString caption; // the file name
    QString path;    // what is started or opened
};

inline constexpr int kProgramEntries = 10;

// Program.SQF (or an edition's programs file in the same layout): one program
// path a line (without extension), ";" lines are comments; the first 10 become
// menu entries. Throws platform::SettingsError.
std::vector<MenuEntry> readProgramEntries(const QString &dataFolder, const QString &fileName = "Program.SQF");

// Auxiliary.SQF: one text file a line; the first `limit` become menu entries.
// Relative paths lie in the data folder, "AmsatNames.txt" in the settings root.
// Throws platform::SettingsError.
std::vector<MenuEntry> readAuxiliaryFiles(const QString &dataFolder, const QString &settingsRoot, int limit);

// The folder an auxiliary file's editor works in: the settings root for
// "AmsatNames.txt", else the data folder.
QString auxiliaryWorkingFolder(const QString &fileName, const QString &dataFolder, const QString &settingsRoot);

// "Manual.htm", or "Manual.doc" when only that exists, in the documents folder.
QString manualPath(const QString &documentsFolder);

} // namespace velkora::trackerapp
