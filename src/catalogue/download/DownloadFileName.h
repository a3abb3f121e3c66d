#pragma once
// Where a download is stored: the text after the last "/" or "\" of the
// address as the user wrote it, in the "Kepler/" folder of the settings root.

#include <QString>

#include <optional>

namespace velkora::catalogue {

inline constexpr const char *kDownloadFolder = "Kepler/";

// Empty when the address names no file: it ends in a separator, or the name is
// "." or "..". The name never holds a separator, so the file stays in Kepler/.
std::optional<QString> downloadFileName(const QString &address);

QString downloadTarget(const QString &settingsRoot, const QString &fileName);

} // namespace velkora::catalogue
