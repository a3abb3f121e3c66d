/*
 * Maps each group position to a line of the source list and converts between stored lines and full
 * paths. Files under the settings root's Kepler folder are stored relative and rejoined on
 * reading. Each edit reads the whole list, changes one line and writes it all back.
 */
#include "catalogue/SourceFiles.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"

#include <algorithm>

namespace velkora::catalogue {

QString sourceListFileName(int configurationIndex)
{
    static const char *const suffixes[] = {"", "II", "III", "IV"};
    // configurationIndex must be 0-3, because it indexes the four suffixes directly.
    return QString("SatSources%1.SQF").arg(suffixes[configurationIndex]);
}

QString sourceListPath(const CatalogueFolders &folders)
{
    if (folders.sourceList.isEmpty())
        return folders.settingsRoot + sourceListFileName(folders.configurationIndex);
    return folders.dataFolder + folders.sourceList;
}

QStringList readSourceList(const CatalogueFolders &folders)
{
    QStringList lines = platform::readLines(sourceListPath(folders));
    // resize pads a short file with empty lines and cuts a long one, so positions 0-11 always
    // exist.
    lines.resize(kSourceLines);
    return lines;
}

void writeSourceList(const CatalogueFolders &folders, QStringList lines)
{
    lines.resize(kSourceLines);
    platform::SettingsWriter(sourceListPath(folders)).list(lines).commit();
}

QString resolveSourcePath(const QString &settingsRoot, const QString &line)
{
    const QString path = platform::withForwardSlashes(line).trimmed();
    // Example: a line "Kepler\nasa.txt" becomes "Kepler/nasa.txt", which is then appended to the
    // settings root.
    if (path.startsWith("Kepler", Qt::CaseInsensitive))
        return settingsRoot + path;
    return path;
}

QString sourceLine(const QString &settingsRoot, const QString &path)
{
    const QString normalised = platform::withForwardSlashes(path);
    if (normalised.startsWith(settingsRoot)) {
        // Example: with settings root R/, the path R/Kepler/nasa.txt yields the line
        // Kepler/nasa.txt, while R/other/x.txt stays absolute.
        const QString relative = normalised.mid(settingsRoot.size());
        if (relative.startsWith("Kepler", Qt::CaseInsensitive))
            return relative;
    }
    return normalised;
}

void storeSource(const CatalogueFolders &folders, int groupPosition, const QString &path)
{
    QStringList lines = readSourceList(folders);
    if (groupPosition < 0 || groupPosition >= lines.size())
        return;
    lines[groupPosition] = sourceLine(folders.settingsRoot, path);
    writeSourceList(folders, lines);
}

void insertSourceLine(const CatalogueFolders &folders, int groupPosition,
                      const QString &line)
{
    QStringList lines = readSourceList(folders);
    // Inserting makes 13 lines, and writeSourceList cuts the last one off.
    lines.insert(std::clamp<qsizetype>(groupPosition, 0, lines.size()), line);
    writeSourceList(folders, lines);
}

void removeSourceLine(const CatalogueFolders &folders, int groupPosition)
{
    QStringList lines = readSourceList(folders);
    if (groupPosition < 0 || groupPosition >= lines.size())
        return;
    lines.removeAt(groupPosition);
    // The list is written directly, without writeSourceList's resize, so the file ends up with 11
    // lines.
    platform::SettingsWriter(sourceListPath(folders)).list(lines).commit();
}

QString resolveSource(const CatalogueFolders &folders, int groupPosition)
{
    const QStringList lines = readSourceList(folders);
    if (groupPosition < 0 || groupPosition >= lines.size())
        return {};
    return resolveSourcePath(folders.settingsRoot, lines[groupPosition]);
}

} // namespace velkora::catalogue
