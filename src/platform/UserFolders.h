#pragma once
// Where a user's settings live: the roaming and the local application-data
// folders ($XDG_CONFIG_HOME and $XDG_DATA_HOME), and the private runtime folder.

#include <QString>

namespace velkora::platform {

// Folder paths here never end with a separator.
QString roamingAppDataFolder();
QString localAppDataFolder();
// $XDG_RUNTIME_DIR, or a private folder under /tmp when it is not set; created
// with mode 0700. Empty when no safe folder could be had.
QString runtimeFolder();

// The folder of the running program.
QString programFolder();
// The delivered data (default settings, element samples, help texts): share/velkora
// beside the program's bin/ folder, as in the build tree and in an installation.
QString deliveredDataFolder();

// Copies a folder tree; existing files in the target are kept.
bool copyTree(const QString &from, const QString &to);

} // namespace velkora::platform
