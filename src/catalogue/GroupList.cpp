#include "catalogue/GroupList.h"

#include "platform/SettingsFile.h"

namespace velkora::catalogue {

QStringList readGroupNames(const QString &dataFolder)
{
    QStringList names;
    for (const QString &line : platform::readLines(dataFolder + "SatFiles.SQF")) {
        if (line.startsWith(';') || names.size() == kMaxGroups)
            break;
        names << line;
    }
    return names;
}

} // namespace velkora::catalogue
