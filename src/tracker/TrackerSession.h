#pragma once
// The tracker's settings and start-up state, owned by the program and passed
// to whoever needs it.

#include "orbit/ElementTable.h"
#include "tracker/DivOptions.h"
#include "tracker/StartSwitches.h"
#include "tracker/StationSettings.h"
#include "tracker/TrackerFolders.h"
#include "tracker/WindowPosition.h"

#include <QString>
#include <QStringList>

namespace velkora::tracker {

enum class SessionState { Starting, Idle, Running, ShuttingDown, Ended };

struct TrackerSession {
    TrackerFolders folders;
    DivOptions divOptions;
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
    QString terminationMessage;     // why start-up ended the program, when it did

    // Radio-1 port in effect: a second instance opens none.
    int radio1Port() const { return secondInstance ? 0 : station.radio1Port; }
    QString windowTitle() const { return "Velkora [" + currentGroup + "]"; }
};

} // namespace velkora::tracker
