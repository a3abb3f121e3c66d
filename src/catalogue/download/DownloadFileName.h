#pragma once
// Where a download is stored, in the "Kepler/" folder of the settings root:
// the text after the last "/" or "\" of the address as the user wrote it,
// without its query and fragment. An address with a query that names a group
// (".../gp.php?GROUP=amateur&FORMAT=csv") is stored as the group's file of
// that format ("amateur.csv"; the two-line formats as ".txt").

#include <QString>

#include <optional>

namespace velkora::catalogue {

inline constexpr const char *kDownloadFolder = "Kepler/";

// Empty when the address names no file: it ends in a separator, or the name is
// "." or "..". The name never holds a separator, so the file stays in Kepler/.
std::optional<QString> downloadFileName(const QString &address);

QString downloadTarget(const QString &settingsRoot, const QString &fileName);

} // namespace velkora::catalogue
