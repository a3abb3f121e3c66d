/*
 * Reads and edits the group list file. nameLines finds the name lines, so reading, inserting and
 * removing all count positions the same way. Each change rewrites the whole file from the lines
 * read, so comments and blank lines stay in place.
 */
#include "catalogue/GroupList.h"

#include "platform/SettingsFile.h"

#include <algorithm>

namespace velkora::catalogue {

namespace {

QString groupListPath(const CatalogueFolders &folders)
{
    return folders.dataFolder + folders.groupList;
}

// The lines holding the names, at most 12. A blank line is no name; a ";"
// line ends the names, or is passed over where comments may stand between them.
QList<int> nameLines(const QStringList &lines, bool commentsBetweenNames)
{
    QList<int> result;
    // For example, the lines "A", "", "; note", "B" give [0] when comments are not allowed between
    // names, and [0, 3] when they are.
    for (int i = 0; i < lines.size() && result.size() < kMaxGroups; ++i) {
        if (lines[i].startsWith(';')) {
            if (commentsBetweenNames)
                continue;
            break;
        }
        if (!lines[i].trimmed().isEmpty())
            result << i;
    }
    return result;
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
    QStringList names;
    for (const int i : nameLines(lines, folders.commentsBetweenGroupNames)) {
        if (!isValidGroupName(lines[i])) {
            const QString reason = QString("line %1: \"%2\" is not a valid group name").arg(i + 1).arg(lines[i]);
            throw platform::SettingsError(groupListPath(folders), reason);
        }
        names << lines[i];
    }
    return names;
}

int insertGroupName(const CatalogueFolders &folders, const QString &name)
{
    QStringList lines = platform::readLines(groupListPath(folders));
    const QList<int> names = nameLines(lines, folders.commentsBetweenGroupNames);
    // The name goes right after the last name line, so comments that follow the names stay after
    // it; with no names it becomes the first line. The returned position is the old name count,
    // which is the index the new name takes.
    lines.insert(names.isEmpty() ? 0 : names.last() + 1, name);
    platform::SettingsWriter(groupListPath(folders)).list(lines).commit();
    return static_cast<int>(names.size());
}

void removeGroupName(const CatalogueFolders &folders, int position)
{
    QStringList lines = platform::readLines(groupListPath(folders));
    const QList<int> names = nameLines(lines, folders.commentsBetweenGroupNames);
    // A position outside the names leaves the file unwritten.
    if (position < 0 || position >= names.size())
        return;
    lines.removeAt(names[position]);
    platform::SettingsWriter(groupListPath(folders)).list(lines).commit();
}

bool isStandardGroup(const QString &name)
{
    return name.compare(kStandardGroup, Qt::CaseInsensitive) == 0;
}

} // namespace velkora::catalogue
