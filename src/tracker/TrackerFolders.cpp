/*
 * Finds the Velkora settings folder under the roaming or the local application data folder,
 * installing or completing the delivered default settings, then reads the configuration that gives
 * the data folder's sub-path.
 */
#include "tracker/TrackerFolders.h"

#include "platform/UserFolders.h"

#include <QDir>
#include <QFileInfo>

namespace velkora::tracker {

TrackerFolders TrackerFolders::resolve(const QString &programFolder, const QString &defaultSettings)
{
    TrackerFolders folders;
    folders.programFolder = QDir::cleanPath(programFolder) + "/";

    const QString roaming = platform::roamingAppDataFolder();
    const QString local = platform::localAppDataFolder();
    QString base = roaming;
    // Roaming wins when both exist; local is used only when roaming lacks Velkora/, and a start
    // with neither installs into roaming.
    if (!QFileInfo(roaming + "/Velkora").isDir()) {
        if (QFileInfo(local + "/Velkora").isDir()) {
            base = local;
        } else {
            folders.defaults = platform::installDefaultSettings(defaultSettings, roaming + "/Velkora");
            folders.installedDefaults = true;
        }
    }
    if (!folders.installedDefaults)
        folders.defaults = platform::restoreMissingDefaults(defaultSettings, base + "/Velkora");
    folders.settingsRoot = base + "/Velkora/";
    folders.configuration = Configuration::read(folders.settingsRoot);
    folders.dataFolder = base + folders.configuration.subPath();
    return folders;
}

} // namespace velkora::tracker
