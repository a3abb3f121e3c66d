/*
 * Picks the suite's base folder, preferring the roaming one only when it already exists as a
 * folder; the local one is returned without a check.
 */
#include "rotorservers/ServerFolders.h"

#include "platform/UserFolders.h"

#include <QFileInfo>

namespace velkora::rotorservers {

QString serverBaseFolder()
{
    const QString roaming = platform::roamingAppDataFolder() + "/Velkora/";
    if (QFileInfo(roaming).isDir())
        return roaming;
    return platform::localAppDataFolder() + "/Velkora/";
}

} // namespace velkora::rotorservers
