#include "catalogue/SourceFiles.h"

#include "platform/SettingsFile.h"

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
    // Lists brought from elsewhere may use "\" between folder names.
    const QString path = QString(line).replace('\\', '/').trimmed();
    if (path.startsWith("Kepler", Qt::CaseInsensitive))
        return settingsRoot + path;
    return path;
}

QString resolveSource(const QString &settingsRoot, int configurationIndex, int groupPosition)
{
    const QStringList lines = readSourceList(settingsRoot, configurationIndex);
    if (groupPosition < 0 || groupPosition >= lines.size())
        return {};
    return resolveSourcePath(settingsRoot, lines[groupPosition]);
}

} // namespace velkora::catalogue
