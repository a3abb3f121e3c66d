/*
 * Lists the element files of a folder for the selection dialog and gives their dates and folders,
 * using QDir and QFileInfo.
 */
#include "catalogue/ElementFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace velkora::catalogue {

QStringList maskPatterns(const QString &mask)
{
    QStringList patterns;
    // Splits on ";", trims each piece and drops empty ones, so "*.txt; ;*.tle" gives "*.txt" and
    // "*.tle". When no pattern is left, the list becomes "*" and every file shows.
    for (const QString &part : mask.split(';', Qt::SkipEmptyParts)) {
        const QString pattern = part.trimmed();
        if (!pattern.isEmpty())
            patterns << (pattern == "*.*" ? QString("*") : pattern);
    }
    if (patterns.isEmpty())
        patterns << "*";
    return patterns;
}

QStringList elementFilesIn(const QString &folder, const QString &mask)
{
    if (folder.isEmpty())
        return {};
    // The mask was made for two-line files; element messages come in their own forms.
    const QStringList patterns = maskPatterns(mask) + QStringList{"*.csv", "*.xml", "*.json", "*.kvn"};
    return QDir(folder).entryList(patterns, QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QString fileDateTimeText(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return info.lastModified().toString("yyyy-MM-dd hh:mm");
}

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath() + "/";
}

} // namespace velkora::catalogue
