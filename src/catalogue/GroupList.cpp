#include "catalogue/GroupList.h"

#include "platform/SettingsFile.h"

namespace velkora::catalogue {

namespace {

QString groupListPath(const QString &dataFolder)
{
    return dataFolder + "SatFiles.SQF";
}

// The names are the leading lines of the file.
int nameCount(const QStringList &lines)
{
    int count = 0;
    while (count < lines.size() && count < kMaxGroups && !lines[count].startsWith(';'))
        ++count;
    return count;
}

} // namespace

QStringList readGroupNames(const QString &dataFolder)
{
    const QStringList lines = platform::readLines(groupListPath(dataFolder));
    return lines.mid(0, nameCount(lines));
}

int insertGroupName(const QString &dataFolder, const QString &name)
{
    QStringList lines = platform::readLines(groupListPath(dataFolder));
    const int position = nameCount(lines);
    lines.insert(position, name);
    platform::SettingsWriter(groupListPath(dataFolder)).list(lines).commit();
    return position;
}

void removeGroupName(const QString &dataFolder, int position)
{
    QStringList lines = platform::readLines(groupListPath(dataFolder));
    if (position < 0 || position >= nameCount(lines))
        return;
    lines.removeAt(position);
    platform::SettingsWriter(groupListPath(dataFolder)).list(lines).commit();
}

bool isStandardGroup(const QString &name)
{
    return name.compare(kStandardGroup, Qt::CaseInsensitive) == 0;
}

} // namespace velkora::catalogue
