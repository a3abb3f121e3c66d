#pragma once
// An edition descriptor: what one program built from the tracker's modules
// (the tracker itself, VelkoraISS, Morvane) has, as data. The modules ask the
// descriptor instead of knowing which program they run in; a feature an
// edition leaves out is not built at all.

#include "editions/Switches.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace velkora::editions {

// Which named locks the single-instance checks look at, and their messages.
enum class InstanceRule {
    VelkoraFamily, // the tracker and VelkoraISS: one program with a second-instance question
    Morvane,       // refused beside Velkora, never a second copy
};

enum class Display { Map, List };

enum class OrbitModelRule {
    FromStartSwitches, // the start-switch file's orbit-model line
    AlwaysSgp4,
};

// How a rotor server's command text is formatted.
enum class RotorCommandRule {
    TrackerDecimals, // the tracker's Decimals.SQF
    ByServerName,    // by the server program's file name
};

// Where the antenna corrections come from.
enum class RotorCorrections {
    CorrectionsFile,   // AntKorr.SQF
    StationFileLines,  // SatIni.SQF lines 11 (azimuth) and 12 (elevation), plus the rotor dialog's
};

enum class SpaceBar { Observer2, TransmitToggle, Nothing };

// The commands a menu item can carry; the window maps each to what it opens.
enum class Command {
    Submenu,
    OpenElementFile,
    UpdateFrequencyData, // the SatNOGS transmitter list into Doppler.SQF
    SatelliteModeOff,
    Quit,
    RealTime,
    Preview,
    MeanAnomaly,
    Satellites,
    Cat,
    Rotor,
    Mode,
    ObserverSetup,
    RotorSetup,
    RadioSetup,
    Options,
    SpeechSetup,
    Configurations,
    Programs,       // filled from the programs file
    Observer2,
    Countdown,
    Info,
    EditionHelp,    // the edition's own help text
    Readme,
    Manual,
    Faqs,
    RotorHints,     // filled from the rotor interface table
    YaesuHints,
    IcomHints,
    KenwoodHints,
    AuxiliaryFiles, // filled from Auxiliary.SQF
    WhatsNew,
};

struct MenuItem {
    QString caption;
    Command command = Command::Submenu;
    std::vector<MenuItem> items; // a submenu's entries
};

// The start switches of an edition's own file, mapped onto the tracker's
// SatStart.SQF lines so the tracker's modules read them unchanged.
struct StartFile {
    QString fileName;
    // Own line k (from 1) holds the tracker's line trackerLines[k - 1]. Empty:
    // the file is SatStart.SQF itself.
    std::vector<int> trackerLines;
    // SatStart.SQF lines that always win over the own file's: read from the
    // tracker's file and written back into the own file with those values.
    std::vector<int> trackerLinesThatWin;
    // Own lines whose only on value is "+"; any other character counts as "-".
    std::vector<int> plusOrMinusLines;
};

struct EditionFiles {
    StartFile startSwitches;
    QString groupList;       // the group names
    bool commentsBetweenGroupNames = false; // ";" lines passed over rather than ending the names
    QString groupFileExtension;
    // A missing group list file at start is named and the group starts empty,
    // so the user can pick another group; else it ends the start.
    bool missingGroupFileRunsOn = false;
    QString sourceList;      // empty: the configuration's SatSources file
    QString position;        // the window's place, written at quit
    bool positionAtWindowClose = false; // also written when the window is closed
    QString rotorOptions;
    QString programs;
    QString helpText;        // in the program's data folder; empty: none
};

// The Rotor dialog's parts beyond the manual position, the standard
// directions, the corrections, "Park" and "Continue".
struct RotorDialog {
    bool parkFields = true;      // the park position to edit before "Park"; else ParkPos.SQF's
    bool autoParkAndSave = true; // "Park automatically after Pass" and its "Save"
    // The group boxes' captions; empty: none.
    QString manualTitle;
    QString correctionTitle;
    QString directionsTitle = "Standard Directions";
};

// What an edition has beyond the tracking core. Absent features are not built.
struct Features {
    // The tracker's Options dialog with every start switch; else the edition's own.
    bool fullOptions = true;
    bool speech = true;
    bool countdown = true;
    bool download = true;
    bool configurations = true;
    bool secondRadio = true;
    bool toneSwitch = true;
    bool observer2 = true;
    bool globeViews = true;
    bool setupDialogs = true;
    bool groupEditing = true;
    // Auxiliary files in the built-in editor when DivOptions.SQF asks; else the system's.
    bool auxiliaryFileEditor = true;
    bool receiverSteppers = true;
    bool preview = true;
};

struct Edition {
    QString programName;     // the executable
    QString applicationName;
    QString caption;         // the main window's caption before a group is known
    QString titlePrefix;     // the task-bar title: prefix + group + "]"
    bool captionJoinsTitle = false; // one title bar: the caption stays in front of the title
    InstanceRule instanceRule = InstanceRule::VelkoraFamily;

    EditionFiles files;
    // The tracker's settings files of start-up it reads; empty: all of them.
    QStringList trackerFilesRead;

    std::vector<StationSwitch> stationSwitches; // the switch labels it shows, in their order
    std::vector<MapSwitch> mapSwitches;
    std::vector<MenuItem> menus;
    int auxiliaryFileEntries = 11; // the most entries of the "Auxiliary files" menu
    SpaceBar spaceBar = SpaceBar::Observer2;
    // The message for a radio port that does not open, %1 the port number;
    // empty: the tracker's, which names the radio and its own Radio Setup.
    QString radioPortMessage;
    bool statusTopic = true; // DdeServConv / DdeServItem
    bool dataTopic = true;   // VelkoraDdeConv / VelkoraDdeItem

    OrbitModelRule orbitModel = OrbitModelRule::FromStartSwitches;
    Display display = Display::Map;
    // Screen width each offered window size needs, W1 first; its size is the list's.
    std::vector<int> windowSizeMinimumWidths;
    RotorCommandRule rotorCommand = RotorCommandRule::TrackerDecimals;
    RotorCorrections rotorCorrections = RotorCorrections::CorrectionsFile;
    RotorDialog rotorDialog;
    Features features;

    bool readsTrackerFile(const QString &fileName) const
    {
        return trackerFilesRead.isEmpty() || trackerFilesRead.contains(fileName, Qt::CaseInsensitive);
    }
    bool shows(StationSwitch which) const
    {
        return std::find(stationSwitches.begin(), stationSwitches.end(), which) != stationSwitches.end();
    }
    bool shows(MapSwitch which) const
    {
        return std::find(mapSwitches.begin(), mapSwitches.end(), which) != mapSwitches.end();
    }
    QString windowTitle(const QString &group) const
    {
        const QString title = titlePrefix + group + "]";
        return captionJoinsTitle ? caption + "  " + title : title;
    }
    int windowSizeCount() const { return static_cast<int>(windowSizeMinimumWidths.size()); }
};

const Edition &trackerEdition();
const Edition &velkoraIssEdition();
const Edition &morvaneEdition();

} // namespace velkora::editions
