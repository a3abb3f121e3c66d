#pragma once
// The three folders of the tracker, resolved once before any window exists.
// Every path ends with "/".

#include "platform/DefaultSettings.h"
#include "tracker/Configuration.h"

#include <QString>

namespace velkora::tracker {

struct TrackerFolders {
    QString programFolder;
    QString settingsRoot;   // <application data>/Velkora/, where Config.SQF lives
    QString dataFolder;     // <application data> + the configuration's sub-path
    Configuration configuration;
    bool installedDefaults = false; // this start installed (or tried to install) the delivered settings
    platform::DefaultsResult defaults; // the install, or the delivered files put back

    // The roaming folder's Velkora/ when it exists, else the local one's. When
    // neither exists (first start) the delivered default settings set is
    // installed from defaultSettings into the roaming folder first; an
    // existing folder gets the delivered files it lacks.
    static TrackerFolders resolve(const QString &programFolder, const QString &defaultSettings);

    QString dataFile(const QString &name) const { return dataFolder + name; }
    QString rootFile(const QString &name) const { return settingsRoot + name; }
};

} // namespace velkora::tracker
