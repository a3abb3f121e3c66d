#include "catalogue/SourceFiles.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"

#include <algorithm>

namespace velkora::catalogue {

QString sourceListFileName(int configurationIndex)
{
    static const char *const suffixes[] = {"", "II", "III", "IV"};
    return QString("SatSources%1.SQF").arg(suffixes[configurationIndex]);
}

QStringList readSourceList(const QString &settingsRoot, int configurationIndex)
{
    QStringList lines = platform::readLines(settingsRoot + sourceListFileName(configurationIndex));
    lines.resize(kSourceLines);
    return lines;
}

void writeSourceList(const QString &settingsRoot, int configurationIndex, QStringList lines)
{
    lines.resize(kSourceLines);
    platform::SettingsWriter(settingsRoot + sourceListFileName(configurationIndex)).list(lines).commit();
}

QString resolveSourcePath(const QString &settingsRoot, const QString &line)
{
    const QString path = platform::withForwardSlashes(line).trimmed();
    if (path.startsWith("Kepler", Qt::CaseInsensitive))
        return settingsRoot + path;
    return path;
}

QString sourceLine(const QString &settingsRoot, const QString &path)
{
    const QString normalised = platform::withForwardSlashes(path);
    if (normalised.startsWith(settingsRoot)) {
        const QString relative = normalised.mid(settingsRoot.size());
        if (relative.startsWith("Kepler", Qt::CaseInsensitive))
            return relative;
    }
    return normalised;
}

void storeSource(const QString &settingsRoot, int configurationIndex, int groupPosition, const QString &path)
{
    QStringList lines = readSourceList(settingsRoot, configurationIndex);
    if (groupPosition < 0 || groupPosition >= lines.size())
        return;
    lines[groupPosition] = sourceLine(settingsRoot, path);
    writeSourceList(settingsRoot, configurationIndex, lines);
}

void insertSourceLine(const QString &settingsRoot, int configurationIndex, int groupPosition,
                      const QString &line)
{
    QStringList lines = readSourceList(settingsRoot, configurationIndex);
    lines.insert(std::clamp<qsizetype>(groupPosition, 0, lines.size()), line);
    writeSourceList(settingsRoot, configurationIndex, lines);
}

void removeSourceLine(const QString &settingsRoot, int configurationIndex, int groupPosition)
{
    QStringList lines = readSourceList(settingsRoot, configurationIndex);
    if (groupPosition < 0 || groupPosition >= lines.size())
        return;
    lines.removeAt(groupPosition);
    platform::SettingsWriter(settingsRoot + sourceListFileName(configurationIndex)).list(lines).commit();
}

QString resolveSource(const QString &settingsRoot, int configurationIndex, int groupPosition)
{
    const QStringList lines = readSourceList(settingsRoot, configurationIndex);
    if (groupPosition < 0 || groupPosition >= lines.size())
        return {};
    return resolveSourcePath(settingsRoot, lines[groupPosition]);
}

} // namespace velkora::catalogue
