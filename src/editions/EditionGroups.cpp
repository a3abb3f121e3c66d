#include "editions/EditionGroups.h"

#include "catalogue/GroupList.h"
#include "platform/SettingsFile.h"

namespace velkora::editions {

QStringList readGroupNames(const EditionFiles &files, const QString &dataFolder)
{
    if (!files.groupListSkipsComments && files.groupList == "SatFiles.SQF") {
        catalogue::CatalogueFolders folders;
        folders.dataFolder = dataFolder;
        return catalogue::readGroupNames(folders);
    }
    const QString path = dataFolder + files.groupList;
    QStringList names;
    const QStringList lines = platform::readLines(path);
    for (int i = 0; i < lines.size() && names.size() < catalogue::kMaxGroups; ++i) {
        const QString &line = lines[i];
        if (line.startsWith(';')) {
            if (files.groupListSkipsComments)
                continue;
            break;
        }
        if (line.trimmed().isEmpty())
            continue;
        if (!catalogue::isValidGroupName(line))
            throw platform::SettingsError(path, QString("line %1 is not a group name").arg(i + 1));
        names << line;
    }
    return names;
}

QString groupFileName(const EditionFiles &files, const QString &group)
{
    return group + files.groupFileExtension;
}

} // namespace velkora::editions
