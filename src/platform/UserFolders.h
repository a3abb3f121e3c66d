#pragma once
// Where a user's settings live: the roaming and the local application-data
// folders ($XDG_CONFIG_HOME and $XDG_DATA_HOME), and the private runtime folder.

#include <QString>

namespace velkora::platform {

// Folder paths here never end with a separator.
QString roamingAppDataFolder();
QString localAppDataFolder();
// A per-user runtime folder of the suite: "name" under $XDG_RUNTIME_DIR, or
// "/tmp/name-<uid>" when that variable is not set. Only computes the path.
QString runtimeSubfolder(const QString &name);

// Creates the folder (mode 0700) when it is missing and checks that it is a
// real folder (not a symlink) owned by this user and closed to everyone else.
// Returns false with a one-line reason when it is not safe to use.
bool ensurePrivateFolder(const QString &folder, QString *reason);

// The folder of the running program.
QString programFolder();
// A path from a settings file that may come from another system: "\" between
// folder names becomes "/".
inline QString withForwardSlashes(QString path)
{
    return path.replace('\\', '/');
}
// Appended to a stored program path: program files carry no extension here.
inline constexpr const char *kProgramSuffix = "";
// The delivered data (default settings, element samples, help texts): share/velkora
// beside the program's bin/ folder, as in the build tree and in an installation.
QString deliveredDataFolder();

// Copies a folder tree; existing files in the target are kept.
bool copyTree(const QString &from, const QString &to);

} // namespace velkora::platform
