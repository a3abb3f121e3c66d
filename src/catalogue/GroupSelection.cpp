/*
 * Maps a group to its list file in the data folder, and reads, writes, creates and deletes that
 * file through the platform settings reader and writer. Each satellite takes a text entry for its
 * name, then a flag entry for whether it is shown on the map.
 */
#include "catalogue/GroupSelection.h"

#include "catalogue/GroupList.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QFileInfo>

namespace velkora::catalogue {

QString groupFilePath(const CatalogueFolders &folders, const QString &group)
{
    return folders.dataFolder + group + folders.groupFileExtension;
}

std::vector<SelectedSatellite> readGroupSelection(const CatalogueFolders &folders, const QString &group)
{
    return readSelectionFile(groupFilePath(folders, group));
}

std::vector<SelectedSatellite> readSelectionFile(const QString &path)
{
    platform::SettingsReader r(path);
    std::vector<SelectedSatellite> selection;
    // Reading stops after 12 entries, so a longer file loads only its first 12 satellites. Any
    // flag other than "+" reads as hidden.
    while (!r.atEnd() && static_cast<int>(selection.size()) < kMaxSelected) {
        SelectedSatellite s;
        s.name = r.text();
        s.shown = r.flag() == '+';
        selection.push_back(s);
    }
    return selection;
}

void writeGroupSelection(const CatalogueFolders &folders, const QString &group,
                         const std::vector<SelectedSatellite> &selection)
{
    platform::SettingsWriter w(groupFilePath(folders, group));
    for (const SelectedSatellite &s : selection)
        w.text(s.name).flag(s.shown);
    w.commit();
}

bool groupFileExists(const CatalogueFolders &folders, const QString &group)
{
    return QFileInfo(groupFilePath(folders, group)).isFile();
}

void createGroupFromTemplate(const CatalogueFolders &folders, const QString &group)
{
    constexpr int kTemplateLines = 12;
    const QStringList lines = platform::readLines(groupFilePath(folders, kStandardGroup));
    platform::SettingsWriter(groupFilePath(folders, group)).list(lines.mid(0, kTemplateLines)).commit();
}

void removeGroupFile(const CatalogueFolders &folders, const QString &group)
{
    // A file that does not exist leaves nothing to remove, and no error is raised.
    QFile::remove(groupFilePath(folders, group));
}

} // namespace velkora::catalogue
