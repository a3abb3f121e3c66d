#include "catalogue/GroupList.h"

#include "platform/SettingsFile.h"

#include <algorithm>

namespace velkora::catalogue {

namespace {

QString groupListPath(const CatalogueFolders &folders)
{
    return folders.dataFolder + folders.groupList;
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

bool isValidGroupName(const QString &name)
{
    const auto control = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; };
    return !name.isEmpty() && !name.startsWith(';') && !name.contains('/') && !name.contains('\\') &&
           std::none_of(name.begin(), name.end(), control);
}

QStringList readGroupNames(const CatalogueFolders &folders)
{
    const QStringList lines = platform::readLines(groupListPath(folders));
    const QStringList names = lines.mid(0, nameCount(lines));
    for (int i = 0; i < names.size(); ++i) {
        if (!isValidGroupName(names[i])) {
            const QString reason = QString("line %1: \"%2\" is not a valid group name").arg(i + 1).arg(names[i]);
            throw platform::SettingsError(groupListPath(folders), reason);
        }
    }
    return names;
}

int insertGroupName(const CatalogueFolders &folders, const QString &name)
{
    QStringList lines = platform::readLines(groupListPath(folders));
    const int position = nameCount(lines);
    lines.insert(position, name);
    platform::SettingsWriter(groupListPath(folders)).list(lines).commit();
    return position;
}

void removeGroupName(const CatalogueFolders &folders, int position)
{
    QStringList lines = platform::readLines(groupListPath(folders));
    if (position < 0 || position >= nameCount(lines))
        return;
    lines.removeAt(position);
    platform::SettingsWriter(groupListPath(folders)).list(lines).commit();
}

bool isStandardGroup(const QString &name)
{
    return name.compare(kStandardGroup, Qt::CaseInsensitive) == 0;
}

} // namespace velkora::catalogue
