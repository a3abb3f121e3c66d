/*
 * Turns the lines of the programs and auxiliary list files into menu entries, each captioned with
 * its file name, and picks the manual's path. Both readers share entries; they differ only in
 * where relative paths are resolved. Program paths stay as written, while auxiliary paths go under
 * the data folder or, for one file name, under the settings root.
 */
#include "trackerapp/MenuFiles.h"

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>

namespace velkora::trackerapp {

namespace {

constexpr const char *kAmsatNames = "AmsatNames.txt";

// Relative paths lie in the folder baseOf gives for the file name.
template <typename BaseFolder>
std::vector<MenuEntry> entries(const QStringList &lines, int limit, BaseFolder baseOf)
{
    std::vector<MenuEntry> result;
    for (const QString &line : lines) {
        // Backslashes become forward slashes before trimming, so QFileInfo can split off the name.
        // Blank lines are skipped and do not count towards the limit.
        const QString path = platform::withForwardSlashes(line).trimmed();
        if (path.isEmpty())
            continue;
        // The limit is checked only before a non-blank line, so trailing blank lines never matter.
        // A limit of 0 yields no entries.
        if (static_cast<int>(result.size()) == limit)
            break;
        const QString name = QFileInfo(path).fileName();
        const QString base = baseOf(name);
        // An absolute path, or a path with an empty base, is kept as written. For example,
        // "tools/x.txt" with base "/data" becomes "/data/tools/x.txt".
        result.push_back({name, QFileInfo(path).isAbsolute() || base.isEmpty() ? path : QDir(base).filePath(path)});
    }
    return result;
}

} // namespace

std::vector<MenuEntry> readProgramEntries(const QString &dataFolder, const QString &fileName)
{
    platform::SettingsReader reader(dataFolder + "/" + fileName);
    return entries(reader.list(), kProgramEntries, [](const QString &) { return QString(); });
}

std::vector<MenuEntry> readAuxiliaryFiles(const QString &dataFolder, const QString &settingsRoot, int limit)
{
    return entries(platform::readLines(dataFolder + "/Auxiliary.SQF"), limit,
                   [&](const QString &name) { return auxiliaryWorkingFolder(name, dataFolder, settingsRoot); });
}

QString auxiliaryWorkingFolder(const QString &fileName, const QString &dataFolder, const QString &settingsRoot)
{
    // The comparison ignores case, so "amsatnames.TXT" also goes to the settings root.
    return fileName.compare(kAmsatNames, Qt::CaseInsensitive) == 0 ? settingsRoot : dataFolder;
}

QString manualPath(const QString &documentsFolder)
{
    const QString htm = documentsFolder + "/Manual.htm";
    const QString doc = documentsFolder + "/Manual.doc";
    // The .htm path is returned even when neither file exists.
    return !QFileInfo::exists(htm) && QFileInfo::exists(doc) ? doc : htm;
}

} // namespace velkora::trackerapp
