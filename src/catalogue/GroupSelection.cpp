#include "catalogue/GroupSelection.h"

#include "catalogue/GroupList.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QFileInfo>

namespace velkora::catalogue {

QString groupFileName(const QString &group)
{
    return group + ".Sat";
}

std::vector<SelectedSatellite> readGroupSelection(const QString &dataFolder, const QString &group)
{
    return readSelectionFile(dataFolder + groupFileName(group));
}

std::vector<SelectedSatellite> readSelectionFile(const QString &path)
{
    platform::SettingsReader r(path);
    std::vector<SelectedSatellite> selection;
    while (!r.atEnd() && static_cast<int>(selection.size()) < kMaxSelected) {
        SelectedSatellite s;
        s.name = r.text();
        s.shown = r.flag() == '+';
        selection.push_back(s);
    }
    return selection;
}

void writeGroupSelection(const QString &dataFolder, const QString &group,
                         const std::vector<SelectedSatellite> &selection)
{
    platform::SettingsWriter w(dataFolder + groupFileName(group));
    for (const SelectedSatellite &s : selection)
        w.text(s.name).flag(s.shown);
    w.commit();
}

bool groupFileExists(const QString &dataFolder, const QString &group)
{
    return QFileInfo(dataFolder + groupFileName(group)).isFile();
}

void createGroupFromTemplate(const QString &dataFolder, const QString &group)
{
    constexpr int kTemplateLines = 12;
    const QStringList lines = platform::readLines(dataFolder + groupFileName(kStandardGroup));
    platform::SettingsWriter(dataFolder + groupFileName(group)).list(lines.mid(0, kTemplateLines)).commit();
}

void removeGroupFile(const QString &dataFolder, const QString &group)
{
    QFile::remove(dataFolder + groupFileName(group));
}

} // namespace velkora::catalogue
