/*
 * Drives the tracker's start in phases that the caller runs in order. beforeWindow resolves the
 * folders, reads the advanced options and checks instances; createWindow reads the window position
 * and start switches; showWindow reads two groups of settings files, with the radio ports opened
 * between them, and then finds and reads the element file. Each settings file is a SettingsStep,
 * whose optional read action set in the constructor stores the file's contents in the session. Any
 * failure shows an error, records a termination message and ends the session, and hooks left empty
 * are skipped.
 */
#include "tracker/Startup.h"

#include "catalogue/CatalogueMessages.h"
#include "catalogue/GroupList.h"
#include "catalogue/GroupSelection.h"
#include "catalogue/SourceFiles.h"
#include "editions/EditionGroups.h"
#include "editions/EditionStartFile.h"
#include "editions/EditionWindowSizes.h"
#include "platform/SettingsFile.h"
#include "tracker/StartupMessages.h"

#include <QFile>
#include <QFileInfo>

namespace velkora::tracker {

namespace {

const char *const kCurrentGroupFile = "<group>.Sat";

SettingsStep dataStep(const QString &path)
{
    // The step's name is the last part of the path; for example, "Radio2/TRX_Semi.SQF" gives
    // "TRX_Semi.SQF". The file is read from the data folder, and with no read action its lines are
    // only read.
    return {QFileInfo(path).fileName(), path, false, {}};
}

// The first guarded group of settings files: radio, rotor, station and names.
std::vector<SettingsStep> firstGroupSteps()
{
    std::vector<SettingsStep> steps;
    for (const char *path : {"TRX.SQF", "Flip.SQF", "Park.SQF", "ParkPos.SQF", "SatFiles.SQF", "SatIni.SQF",
                             "AntKorr.SQF", "ParPort.SQF", "YaesuPar.SQF", "IcomPar.SQF", "IcomName.SQF",
                             "KenwoodPar.SQF"})
        steps.push_back(dataStep(path));
    // AmsatNames.txt is read from the settings root, not from the data folder.
    steps.push_back({"AmsatNames.txt", "AmsatNames.txt", true, {}});
    for (const char *path : {"SatNameOpt.SQF", "RTS12.SQF", "CountDownPos.SQF", "Radio2/TRX_Semi.SQF",
                             "Radio2/YaesuParSemi.SQF", "Radio2/KenwoodParSemi.SQF", "Radio2/IcomNameSemi.SQF",
                             "Radio2/IcomParSemi.SQF"})
        steps.push_back(dataStep(path));
    return steps;
}

// The second guarded group, after the radio ports are open: tones, sources,
// the current group, Doppler data, priorities, start switches and servers.
std::vector<SettingsStep> secondGroupSteps()
{
    std::vector<SettingsStep> steps;
    for (const char *path : {"Squint.SQF", "SubTone.SQF", "IntVCat.SQF", "IntVCatSSB.SQF"})
        steps.push_back(dataStep(path));
    steps.push_back({"SatSources.SQF", "SatSources.SQF", true, {}});
    // This step's path is worked out from the current group when it is read, so SatFiles.SQF in
    // the first group must have set that group first.
    steps.push_back({kCurrentGroupFile, kCurrentGroupFile, false, {}});
    for (const char *path : {"Doppler.SQF", "Prior.SQF", "SatStart.SQF", "MorRotOpt.SQF", "StandPos.SQF",
                             "Program.SQF", "Auxiliary.SQF", "RotorServer.SQF", "CatServer.SQF", "KorrMod.SQF"})
        steps.push_back(dataStep(path));
    return steps;
}

} // namespace

// step() must find every name used below, because it returns null for a name in neither list. The
// actions capture the session and dialog service by reference and run later from readGroup.
Startup::Startup(TrackerSession &session, platform::DialogService &dialogs, StartupHooks hooks)
    : m_session(session), m_dialogs(dialogs), m_hooks(std::move(hooks)), m_firstGroup(firstGroupSteps()),
      m_secondGroup(secondGroupSteps())
{
    TrackerSession &s = m_session;
    step("SatFiles.SQF")->read = [&s](const QString &) {
        s.groups = catalogue::readGroupNames(s.catalogueFolders());
        // The first group name becomes the current group, and kStandardGroup is used when there
        // are no groups.
        s.currentGroup = s.groups.value(0, catalogue::kStandardGroup);
    };
    step("SatIni.SQF")->read = [&s](const QString &) {
        // The station settings are read through the data folder, and the path argument is not
        // used.
        s.station = StationSettings::read(s.folders.dataFolder);
    };
    step("AmsatNames.txt")->read = [&s](const QString &path) { s.amsatNames = catalogue::readAmsatNames(path); };
    step("SatNameOpt.SQF")->read = [&s](const QString &path) {
        s.nameOptions = catalogue::readSatelliteNameOptions(path);
    };
    step("SatSources.SQF")->read = [&s](const QString &) {
        // Nothing from the source list is stored in the session here.
        catalogue::readSourceList(s.catalogueFolders());
    };
    step(kCurrentGroupFile)->read = [&s, &dialogs = m_dialogs](const QString &path) {
        // Only an edition whose files allow it runs on without the group file: a warning names the
        // file and the selection is emptied.
        if (s.edition->files.missingGroupFileRunsOn && !QFileInfo(path).isFile()) {
            dialogs.warn(catalogue::messages::listFileMissing(QFileInfo(path).fileName()));
            s.selection.clear();
            return;
        }
        s.selection = catalogue::readSelectionFile(path);
    };
    step("Prior.SQF")->read = [&s](const QString &) { s.priorities = readPriorityList(s.folders.dataFolder); };
    step("Squint.SQF")->read = [&s](const QString &path) {
        // readSquintFile takes a std::string path in the local file-name encoding. An empty result
        // becomes a SettingsError, so it ends the start like any other unreadable file.
        auto entries = orbit::readSquintFile(QFile::encodeName(path).toStdString());
        if (!entries)
            throw platform::SettingsError(path, "cannot be read");
        s.squintEntries = std::move(*entries);
    };
    step("SatStart.SQF")->read = [&s](const QString &) {
        // This runs again in the second group, after the ports open. It goes through the edition's
        // start file and only into the defaults and held values, so current states set since
        // createWindow stay as they are.
        const editions::StartFile &file = s.edition->files.startSwitches;
        s.switches.rereadLines(s.folders.dataFolder + file.fileName,
                               editions::startSwitchLines(file, s.folders.dataFolder));
    };
}

// A linear search by step name through both groups; it returns null when the name is in neither.
SettingsStep *Startup::step(const QString &fileName)
{
    for (auto *group : {&m_firstGroup, &m_secondGroup}) {
        for (SettingsStep &st : *group) {
            if (st.fileName == fileName)
                return &st;
        }
    }
    return nullptr;
}

// Records the reason and ends the session, and returns false so that callers can return its result
// directly.
bool Startup::fail(const QString &message)
{
    m_session.terminationMessage = message;
    m_session.state = SessionState::Ended;
    return false;
}

// A settings folder that could not be installed ends the start; delivered
// files put back into an existing one are named once.
bool Startup::reportDefaults()
{
    const TrackerFolders &folders = m_session.folders;
    const platform::DefaultsResult &defaults = folders.defaults;
    if (!defaults.ok && folders.installedDefaults) {
        const QString message = messages::defaultsNotInstalled(folders.settingsRoot, defaults.reason);
        m_dialogs.error(message);
        return fail(message);
    }
    if (!defaults.ok)
        m_dialogs.warn(messages::defaultsNotRestored(folders.settingsRoot, defaults.reason));
    else if (!defaults.restored.isEmpty())
        m_dialogs.inform(messages::defaultsRestored(folders.settingsRoot, defaults.restored));
    // A configuration problem is shown as a warning whatever the outcome of the defaults.
    if (!folders.configuration.problem.isEmpty())
        m_dialogs.warn(folders.configuration.problem);
    return true;
}

bool Startup::beforeWindow(const QString &programFolder, const QString &defaultSettings,
                           const QString &currentFolder, int clockYear)
{
    // Folders are resolved first, because every later read uses the dataFolder or settingsRoot set
    // here.
    m_session.folders = TrackerFolders::resolve(programFolder, defaultSettings);
    if (!reportDefaults())
        return false;
    // Integer division keeps only the hundreds, so the century is the clock year with its last two
    // digits zeroed.
    m_session.century = clockYear / 100 * 100;
    try {
        m_session.advancedOptions = AdvancedOptions::read(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return fail(QString::fromStdString(e.what()));
    }
    // With the checks skipped, secondInstance is left as it was, so no servers are forced off on
    // that account.
    if (m_session.advancedOptions.skipInstanceChecks)
        return true;

    m_instance = runInstanceChecks(m_session.edition->instanceRule, m_dialogs, currentFolder + "/Ombrelo");
    // A refused role ends the start, with only "single-instance check" recorded and no dialog
    // shown from here.
    if (m_instance.role == InstanceRole::Refused)
        return fail("single-instance check");
    m_session.secondInstance = m_instance.role == InstanceRole::Second;
    return true;
}

bool Startup::createWindow(int dotsPerInch, int screenWidth)
{
    const QString &data = m_session.folders.dataFolder;
    const editions::EditionFiles &files = m_session.edition->files;
    try {
        // The window position is read before the switches, and an unreadable position file ends
        // the start.
        m_session.windowPosition = WindowPosition::readFile(data + files.position);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return fail(QString::fromStdString(e.what()));
    }
    m_session.dotsPerInch = dotsPerInch;
    try {
        const editions::StartFile &file = files.startSwitches;
        // The switches come from the edition's start file, and storage points at that file so that
        // write() saves back to it.
        m_session.switches = StartSwitches::fromLines(data + file.fileName, editions::startSwitchLines(file, data));
        m_session.switches.storage = &file;
    } catch (const platform::SettingsError &e) {
        // An error in SatStart.SQF gets a message with its path and reason; for any other file the
        // message only names the file.
        const QString message = e.fileName() == StartSwitches::kFileName ? messages::satStartUnreadable(e.filePath(), e.reason())
                                                                         : messages::fileUnreadable(e.fileName());
        m_dialogs.error(message);
        return fail(message);
    }
    m_screenWidth = screenWidth;
    // The limit needs both screenWidth and dotsPerInch, which are set just above.
    limitWindowSize();
    if (m_session.secondInstance)
        m_session.switches.forceSecondInstance();
    return true;
}

// An edition with fewer sizes starts in one its screen is wide enough for;
// the tracker's own sizes follow the work area when the window is laid out.
void Startup::limitWindowSize()
{
    const editions::Edition &edition = *m_session.edition;
    // Nothing is limited without a known screen width, or for an edition that offers all five
    // sizes.
    if (m_screenWidth <= 0 || edition.windowSizeCount() >= 5)
        return;
    // The requested size goes out as its enum index 0 to 4, and the index that comes back is
    // turned into a WindowSize.
    const int requested = static_cast<int>(m_session.switches.windowSize);
    m_session.switches.windowSize = static_cast<WindowSize>(
        editions::offeredWindowSize(edition, requested, m_screenWidth, m_session.dotsPerInch));
}

// The name a start-up file has in this edition: its own group list, group
// files, source list, rotor options and programs stand in for the tracker's.
QString Startup::editionFileName(const QString &trackerName) const
{
    const editions::EditionFiles &files = m_session.edition->files;
    if (trackerName == "SatFiles.SQF")
        return files.groupList;
    if (trackerName == kCurrentGroupFile)
        return editions::groupFileName(files, "<group>");
    // With an empty edition source list, SatSources.SQF is kept, and readGroup then names it from
    // the configuration index.
    if (trackerName == "SatSources.SQF" && !files.sourceList.isEmpty())
        return files.sourceList;
    if (trackerName == "MorRotOpt.SQF")
        return files.rotorOptions;
    if (trackerName == "Program.SQF")
        return files.programs;
    return trackerName;
}

// Each step is mapped to its edition name and skipped when the edition does not read that file.
// Otherwise it is read from the settings root or the data folder, and the first failure ends the
// start, naming the file and the reason.
bool Startup::readGroup(std::vector<SettingsStep> &steps)
{
    const editions::Edition &edition = *m_session.edition;
    for (const SettingsStep &st : steps) {
        QString name = editionFileName(st.fileName);
        if (!edition.readsTrackerFile(name))
            continue;
        QString folder = st.inSettingsRoot ? m_session.folders.settingsRoot : m_session.folders.dataFolder;
        QString path = st.path;
        // The current group's file is named from the group chosen while reading SatFiles.SQF, and
        // both the path and the name used in error messages change to it.
        if (st.fileName == kCurrentGroupFile) {
            path = name = editions::groupFileName(edition.files, m_session.currentGroup);
        } else if (name == "SatSources.SQF") {
            path = name = catalogue::sourceListFileName(m_session.folders.configuration.index);
        } else if (name != st.fileName) {
            // The edition's own files lie in the data folder.
            path = name;
            folder = m_session.folders.dataFolder;
        }
        try {
            // A step without a read action still has its lines read, so an unreadable file fails
            // the start in the same way.
            if (st.read)
                st.read(folder + path);
            else
                platform::readLines(folder + path);
        } catch (const platform::SettingsError &e) {
            // Only SettingsError is caught here; any other exception from a read action passes out
            // of readGroup.
            const QString message = messages::fileUnreadable(name, e.reason());
            m_dialogs.error(message);
            return fail(message);
        }
    }
    return true;
}

bool Startup::showWindow()
{
    // The settings groups, ports and servers are handled once. A later call with stationLoaded set
    // only locates and reads the elements again.
    if (!m_session.stationLoaded) {
        if (!readGroup(m_firstGroup))
            return false;
        // The radio ports open between the groups, and the second group then reads tones, Doppler
        // data and the start switches again.
        if (m_hooks.openRadioPorts)
            m_hooks.openRadioPorts(m_session);
        if (!readGroup(m_secondGroup))
            return false;
        // Reading the start switches again brought back the requested size.
        limitWindowSize();
        // The UTC offset needs the station settings read from SatIni.SQF in the first group.
        m_session.utcOffsetHours = m_session.station.utcOffsetHours(systemUtcOffsetHours());
        if (m_hooks.startServers)
            m_hooks.startServers(m_session);
        m_session.stationLoaded = true;
    }
    locateAndReadElements();
    return true;
}

void Startup::locateAndReadElements()
{
    // A current group missing from the list gives indexOf -1, which is clamped to 0, the first
    // group's position.
    const int position = std::max<qsizetype>(0, m_session.groups.indexOf(m_session.currentGroup));
    QString source;
    // A resolve error counts the same as having no source file: the user is warned and may pick
    // one.
    try {
        source = catalogue::resolveSource(m_session.catalogueFolders(), position);
    } catch (const platform::SettingsError &) {
    }
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        m_dialogs.warn(messages::sourceFileMissing(m_session.currentGroup));
        source = m_hooks.pickSourceFile ? m_hooks.pickSourceFile(m_session) : QString();
        // With no file picked, the session goes idle and no element file is read, yet showWindow
        // still returns true.
        if (source.isEmpty()) {
            m_session.state = SessionState::Idle;
            return;
        }
    }
    m_session.sourceFile = source;
    if (m_hooks.readElementFile)
        m_hooks.readElementFile(m_session, source);
    // Problems found while reading the elements are shown together as one warning; with none the
    // text is empty and no dialog appears.
    if (const QString problems =
            catalogue::messages::elementFileProblems(QFileInfo(source).fileName(), m_session.elements.problems());
        !problems.isEmpty())
        m_dialogs.warn(problems);
    if (m_hooks.buildTrackingList)
        m_hooks.buildTrackingList(m_session);
    // The session is marked Running before startTracking runs, so that hook sees a running
    // session.
    m_session.state = SessionState::Running;
    if (m_hooks.startTracking)
        m_hooks.startTracking(m_session);
}

} // namespace velkora::tracker
