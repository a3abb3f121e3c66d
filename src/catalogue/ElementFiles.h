#pragma once
// Element files as the selection dialog lists them: the files of the source
// folder that match the file name mask of SatIni.SQF, and their dates.

#include <QString>
#include <QStringList>

namespace velkora::catalogue {

// The mask's patterns ("*.txt;*.tle"); "*.*" means every file, with or without
// an extension, as users of the mask expect.
QStringList maskPatterns(const QString &mask);

// File names in the folder that match the mask, and the element messages
// (.csv, .xml, .json, .kvn) whatever the mask, sorted.
QStringList elementFilesIn(const QString &folder, const QString &mask);

// The file's modification time as "yyyy-MM-dd hh:mm"; empty when it does not exist.
QString fileDateTimeText(const QString &path);

// The folder of a file, ending with "/".
QString folderOf(const QString &path);

} // namespace velkora::catalogue
