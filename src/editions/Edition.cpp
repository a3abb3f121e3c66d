/*
 * Builds the three edition descriptors as plain data. Each maker starts from the defaults in
 * Edition.h and sets only what differs. The makers share the File, Tracking and window entries
 * through fileMenuAndTracking, and build every menu entry with the item and submenu helpers. The
 * public accessors each keep their descriptor in a function-local static. It is built on the first
 * call, and every later call returns the same object, so callers can keep the reference.
 */
#include "editions/Edition.h"

namespace velkora::editions {

namespace {

using C = Command;

// A leaf entry with an empty item list; the '&' stays in the caption, where Qt takes the following
// letter as the mnemonic.
MenuItem item(const char *caption, Command command)
{
    return {caption, command, {}};
}

// A submenu always carries Command::Submenu; the entries are moved in, so the vector passed by
// value is left empty.
MenuItem submenu(const char *caption, std::vector<MenuItem> items)
{
    return {caption, Command::Submenu, std::move(items)};
}

// The menus every edition opens with, in order: File, then Tracking only when tracking is true,
// then the four window entries. With true the result has six top-level entries; with false it has
// five.
std::vector<MenuItem> fileMenuAndTracking(bool tracking)
{
    std::vector<MenuItem> menus{submenu("&File", {item("O&pen", C::OpenElementFile),
                                                  item("&Sat mode off", C::SatelliteModeOff), item("&Quit", C::Quit)})};
    // Morvane passes false, so it never gets a Tracking menu.
    if (tracking)
        menus.push_back(submenu("&Tracking", {item("&Real Time", C::RealTime), item("&Preview", C::Preview),
                                              item("&MA", C::MeanAnomaly)}));
    // The window entries go straight onto the menu bar as top-level items rather than into a
    // submenu.
    for (const MenuItem &window : {item("&Satellites", C::Satellites), item("&CAT", C::Cat), item("&Rotor", C::Rotor),
                                   item("&Mode", C::Mode)})
        menus.push_back(window);
    return menus;
}

// The full tracker: every station and map switch, every Features flag left at its default of true,
// and SatStart.SQF used directly.
Edition makeTracker()
{
    Edition e;
    e.programName = "velkora";
    e.applicationName = "Velkora";
    e.caption = " Velkora";
    e.titlePrefix = "Velkora [";
    // Empty trackerLines means no line mapping: the start switches are read and written as
    // SatStart.SQF itself.
    e.files.startSwitches = {"SatStart.SQF", {}, {}, {}};
    e.files.groupList = "SatFiles.SQF";
    e.files.groupFileExtension = ".Sat";
    e.files.position = "SatPos.SQF";
    e.files.rotorOptions = "MorRotOpt.SQF";
    e.files.programs = "Program.SQF";
    // Copies the whole arrays, so the tracker shows every switch in the order Switches.h lists
    // them.
    e.stationSwitches.assign(std::begin(kStationSwitches), std::end(kStationSwitches));
    e.mapSwitches.assign(std::begin(kMapSwitches), std::end(kMapSwitches));
    e.menus = fileMenuAndTracking(true);
    // Beside the element file: the frequencies of the satellites it brings.
    std::vector<MenuItem> &fileMenu = e.menus.front().items;
    // front() is the File submenu because fileMenuAndTracking always puts it first; begin() + 1
    // places the entry directly after Open and before Sat mode off.
    fileMenu.insert(fileMenu.begin() + 1, item("Update frequency data", C::UpdateFrequencyData));
    e.menus.push_back(submenu("S&etup", {item("&Observer", C::ObserverSetup), item("&Rotor Setup", C::RotorSetup),
                                         item("R&adio Setup", C::RadioSetup), item("O&ptions", C::Options),
                                         item("Speech Setup", C::SpeechSetup),
                                         item("Configuration", C::Configurations)}));
    e.menus.push_back(item("&Programs", C::Programs));
    e.menus.push_back(submenu("Acc&y", {item("Observer 2", C::Observer2), item("Count Down", C::Countdown)}));
    e.menus.push_back(submenu(
        "&?", {item("Readme", C::Readme), item("Manual", C::Manual), item("FAQs", C::Faqs),
               item("Hints [Rotor]", C::RotorHints),
               submenu("Hints [Radio]", {item("Yaesu users", C::YaesuHints), item("ICOM users", C::IcomHints),
                                         item("Kenwood users", C::KenwoodHints)}),
               item("Auxiliary Files", C::AuxiliaryFiles), item("What's New", C::WhatsNew)}));
    // Wider than 640, 800, 1024 and 1280 pixels for W2 to W5.
    e.windowSizeMinimumWidths = {0, 641, 801, 1025, 1281};
    // trackerFilesRead stays empty, so readsTrackerFile accepts every file; instanceRule, display
    // and the rotor rules also keep their defaults.
    return e;
}

// A reduced edition: its own files, a fixed orbit model, three window sizes and most optional
// features switched off.
Edition makeVelkoraIss()
{
    Edition e;
    e.programName = "velkoraiss";
    e.applicationName = "VelkoraISS";
    // With captionJoinsTitle set, windowTitle for group "ISS" gives " VelkoraISS V. 12.8c  Velkora
    // [ISS]": caption, two spaces, then the bracketed title.
    e.caption = " VelkoraISS V. 12.8c";
    e.titlePrefix = "Velkora [";
    e.captionJoinsTitle = true;
    // Own lines 1 to 14 are the tracker's lines 1 to 14; line 15 is its map kind.
    e.files.startSwitches = {"SatStartISS.SQF", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20}, {4, 11, 14}, {15}};
    e.files.groupList = "ISSFiles.sqf";
    e.files.commentsBetweenGroupNames = true;
    e.files.groupFileExtension = ".Sat";
    e.files.position = "SatPosIss.SQF";
    // Read back at start: a position written at every quit and never read would be lost.
    e.files.positionAtWindowClose = true;
    e.files.rotorOptions = "MorRotOpt.SQF";
    e.files.programs = "Program.SQF";
    e.files.helpText = "VelkoraISS.txt";
    // Only these start-up files are read. readsTrackerFile matches them ignoring case, so
    // "ISSFiles.sqf" also matches "ISSFILES.SQF".
    e.trackerFilesRead = {"SatIni.SQF",   "ParPort.SQF",   "TRX.SQF",         "Flip.SQF",       "Park.SQF",
                          "ParkPos.SQF",  "YaesuPar.SQF",  "IcomPar.SQF",     "IcomName.SQF",   "KenwoodPar.SQF",
                          "AmsatNames.txt", "SatNameOpt.SQF", "RTS12.SQF",    "Squint.SQF",     "IntVCat.SQF",
                          "SatSources.SQF", "<group>.Sat", "Doppler.SQF",     "Prior.SQF",      "SatStart.SQF",
                          "MorRotOpt.SQF", "StandPos.SQF", "Program.SQF",     "Auxiliary.SQF",  "RotorServer.SQF",
                          "CatServer.SQF", "KorrMod.SQF",  "ISSFiles.sqf"};
    // Six switches in this order; Tone, Clock and PassTimes are not shown.
    e.stationSwitches = {StationSwitch::Rotor, StationSwitch::Cat, StationSwitch::AutoSelect, StationSwitch::Vfo,
                         StationSwitch::PreviewFactor, StationSwitch::Cw};
    // Globe is left out, in line with globeViews switched off below.
    e.mapSwitches = {MapSwitch::Multiple, MapSwitch::Zoom,       MapSwitch::GroundTrack, MapSwitch::Sun,
                     MapSwitch::Arrows,   MapSwitch::WindowSize, MapSwitch::MapKind};
    // The menu bar becomes File, Tracking, the four window entries, then Options, Programs, Info
    // and "?".
    e.menus = fileMenuAndTracking(true);
    e.menus.push_back(item("&Options", C::Options));
    e.menus.push_back(item("&Programs", C::Programs));
    e.menus.push_back(item("&Info", C::Info));
    e.menus.push_back(submenu(
        "?", {item("VelkoraISS", C::EditionHelp), item("Readme", C::Readme), item("Manual", C::Manual),
              item("FAQs", C::Faqs),
              submenu("Hints for ..", {item("Yaesu users", C::YaesuHints), item("ICOM users", C::IcomHints),
                                       item("Kenwood users", C::KenwoodHints)}),
              item("Auxiliary files", C::AuxiliaryFiles)}));
    // Up to 15 entries on the Auxiliary files menu instead of the default 11.
    e.auxiliaryFileEntries = 15;
    e.spaceBar = SpaceBar::TransmitToggle;
    // It has no setup dialogs: the port is chosen in the main program.
    e.radioPortMessage = "Could not open COM%1!\n"
                         "Check whether COM%1 is available on your system.\n"
                         "If not,  open menu Setup / Radio Setup of the main program and select and store another "
                         "COM port.\n"
                         " If no port is available select 0 for the COM port number.";
    e.statusTopic = false;
    // The orbit-model line of the start-switch file is not consulted.
    e.orbitModel = OrbitModelRule::AlwaysSgp4;
    // Three sizes: W1 always, W2 from an 800-pixel screen, W3 from 1024. A 900-pixel screen
    // therefore offers W1 and W2.
    e.windowSizeMinimumWidths = {0, 800, 1024};
    e.rotorCommand = RotorCommandRule::ByServerName;
    e.rotorCorrections = RotorCorrections::StationFileLines;
    // parkFields keeps its default, so the park position stays editable while the automatic park
    // option and its Save are dropped.
    e.rotorDialog.autoParkAndSave = false;
    // Only the flags named here are cleared; receiverSteppers and preview stay on.
    e.features.fullOptions = false;
    e.features.speech = false;
    e.features.countdown = false;
    e.features.download = false;
    e.features.configurations = false;
    e.features.secondRadio = false;
    e.features.toneSwitch = false;
    e.features.observer2 = false;
    e.features.globeViews = false;
    e.features.setupDialogs = false;
    e.features.groupEditing = false;
    e.features.auxiliaryFileEditor = false;
    return e;
}

// A list-display edition without a Tracking menu, with its own ".Mor" group files and a
// single-instance rule of its own.
Edition makeMorvane()
{
    Edition e;
    e.programName = "morvane";
    e.applicationName = "Morvane";
    e.caption = " Morvane";
    e.titlePrefix = "Morvane [";
    e.instanceRule = InstanceRule::Morvane;
    // R, C, A, rotor server, CAT server, local time, tone, orbit model, voice, countdown.
    e.files.startSwitches = {"MorStart.SQF", {1, 2, 3, 4, 11, 14, 15, 17, 19, 18}, {4, 11}, {}};
    e.files.groupList = "MorFiles.SQF";
    e.files.groupFileExtension = ".Mor";
    e.files.missingGroupFileRunsOn = true;
    // Its own source list rather than the configuration's SatSources file.
    e.files.sourceList = "MorSources.SQF";
    e.files.position = "MorPos.SQF";
    e.files.positionAtWindowClose = true;
    e.files.rotorOptions = "MorvaneRotOpt.SQF";
    e.files.programs = "MorProg.SQF";
    e.trackerFilesRead = {"SatIni.SQF",     "ParPort.SQF",  "TRX.SQF",      "YaesuPar.SQF",   "IcomPar.SQF",
                          "IcomName.SQF",   "KenwoodPar.SQF", "Flip.SQF",   "Park.SQF",       "ParkPos.SQF",
                          "StandPos.SQF",   "RotorServer.SQF", "CatServer.SQF", "Doppler.SQF", "Prior.SQF",
                          "Squint.SQF",     "KorrMod.SQF",  "IntVCat.SQF",  "SubTone.SQF",    "Talk.SQF",
                          "SatStart.SQF",   "MorFiles.SQF", "MorSources.SQF", "<group>.Mor", "MorvaneRotOpt.SQF",
                          "MorProg.SQF"};
    // Seven station switches. mapSwitches stays empty, so shows(MapSwitch) is false for every map
    // switch.
    e.stationSwitches = {StationSwitch::Rotor, StationSwitch::Cat,       StationSwitch::AutoSelect, StationSwitch::Vfo,
                         StationSwitch::Tone,  StationSwitch::PassTimes, StationSwitch::Cw};
    e.menus = fileMenuAndTracking(false);
    e.menus.push_back(item("&Options", C::Options));
    e.menus.push_back(item("&Programs", C::Programs));
    e.menus.push_back(item("&Info", C::Info));
    e.spaceBar = SpaceBar::Nothing;
    // The opposite of VelkoraISS: the status topic stays on and the data topic is dropped.
    e.dataTopic = false;
    e.display = Display::List;
    e.rotorCommand = RotorCommandRule::ByServerName;
    e.rotorCorrections = RotorCorrections::StationFileLines;
    // Aggregate order: parkFields false, autoParkAndSave false, then the manual, correction and
    // directions titles.
    e.rotorDialog = {false, false, "Manual settings", "1deg. correction", "Standard directions"};
    e.features.fullOptions = false;
    e.features.countdown = false;
    e.features.download = false;
    e.features.configurations = false;
    e.features.secondRadio = false;
    e.features.observer2 = false;
    e.features.globeViews = false;
    e.features.setupDialogs = false;
    e.features.groupEditing = false;
    e.features.receiverSteppers = false;
    e.features.preview = false;
    // windowSizeMinimumWidths stays empty, so windowSizeCount() returns 0 for this edition.
    return e;
}

} // namespace

// C++ initialises a function-local static once, even when the first calls are concurrent, so every
// caller shares one descriptor for the program's life.
const Edition &trackerEdition()
{
    static const Edition edition = makeTracker();
    return edition;
}

// Same single-instance pattern as trackerEdition.
const Edition &velkoraIssEdition()
{
    static const Edition edition = makeVelkoraIss();
    return edition;
}

// Same single-instance pattern as trackerEdition.
const Edition &morvaneEdition()
{
    static const Edition edition = makeMorvane();
    return edition;
}

} // namespace velkora::editions
