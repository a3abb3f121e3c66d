#pragma once
// The tracker's settings and start-up state, owned by the program and passed
// to whoever needs it.

#include "catalogue/CatalogueFolders.h"
#include "catalogue/SatelliteNaming.h"
#include "catalogue/GroupSelection.h"
#include "editions/Edition.h"
#include "orbit/ElementTable.h"
#include "orbit/Squint.h"
#include "tracker/PriorityList.h"
#include "tracker/AdvancedOptions.h"
#include "tracker/StartSwitches.h"
#include "tracker/StationSettings.h"
#include "tracker/TrackerFolders.h"
#include "tracker/WindowPosition.h"

#include <QString>
#include <QStringList>

namespace velkora::tracker {

enum class SessionState { Starting, Idle, Running, ShuttingDown, Ended };

struct TrackerSession {
    // The program this session runs in; it outlives every session.
    const editions::Edition *edition = &editions::trackerEdition();
    TrackerFolders folders;
    AdvancedOptions advancedOptions;
    StartSwitches switches;
    WindowPosition windowPosition;
    StationSettings station;

    SessionState state = SessionState::Starting;
    bool secondInstance = false;
    bool stationLoaded = false;     // the first showing has read the settings files
    int century = 2000;             // of the clock's year at start, for two-digit epoch years
    int dotsPerInch = 96;
    double utcOffsetHours = 0;

    QStringList groups;             // SatFiles.SQF
    QString currentGroup;
    QString sourceFile;             // element file of the current group
    orbit::ElementTable elements;   // the element sets of the source file
    catalogue::SatelliteNameOptions nameOptions;     // SatNameOpt.SQF
    std::vector<catalogue::AmsatName> amsatNames;    // AmsatNames.txt
    std::vector<catalogue::SelectedSatellite> selection; // the current group's list file
    std::vector<PriorityEntry> priorities;           // Prior.SQF
    std::vector<orbit::SquintEntry> squintEntries;   // Squint.SQF

    orbit::OrbitModel orbitModel() const
    {
        const bool sgp8 = switches.sgp8 && edition->orbitModel == editions::OrbitModelRule::FromStartSwitches;
        return sgp8 ? orbit::OrbitModel::Sgp8Sdp8 : orbit::OrbitModel::Sgp4Sdp4;
    }
    QString terminationMessage;     // why start-up ended the program, when it did

    // Radio-1 port in effect: a second instance opens none.
    int radio1Port() const { return secondInstance ? 0 : station.radio1Port; }
    QString windowTitle() const { return edition->windowTitle(currentGroup); }
    // The catalogue works on the edition's own files, never on the tracker's.
    catalogue::CatalogueFolders catalogueFolders() const
    {
        return {folders.dataFolder,
                folders.settingsRoot,
                folders.configuration.index,
                edition->files.groupList,
                edition->files.commentsBetweenGroupNames,
                edition->files.groupFileExtension,
                edition->files.sourceList};
    }
};

} // namespace velkora::tracker
