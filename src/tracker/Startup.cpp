#include "tracker/Startup.h"

#include "catalogue/GroupList.h"
#include "catalogue/GroupSelection.h"
#include "catalogue/SourceFiles.h"
#include "platform/SettingsFile.h"
#include "tracker/StartupMessages.h"

#include <QFile>
#include <QFileInfo>

namespace velkora::tracker {

namespace {

const char *const kCurrentGroupFile = "<group>.Sat";

SettingsStep dataStep(const QString &path)
{
    return {QFileInfo(path).fileName(), path, false, {}};
}

// Start-up part 2, step 2.
std::vector<SettingsStep> firstGroupSteps()
{
    std::vector<SettingsStep> steps;
    for (const char *path : {"TRX.SQF", "Flip.SQF", "Park.SQF", "ParkPos.SQF", "SatFiles.SQF", "SatIni.SQF",
                             "AntKorr.SQF", "ParPort.SQF", "YaesuPar.SQF", "IcomPar.SQF", "IcomName.SQF",
                             "KenwoodPar.SQF"})
        steps.push_back(dataStep(path));
    steps.push_back({"AmsatNames.txt", "AmsatNames.txt", true, {}});
    for (const char *path : {"SatNameOpt.SQF", "RTS12.SQF", "CountDownPos.SQF", "Radio2/TRX_Semi.SQF",
                             "Radio2/YaesuParSemi.SQF", "Radio2/KenwoodParSemi.SQF", "Radio2/IcomNameSemi.SQF",
                             "Radio2/IcomParSemi.SQF"})
        steps.push_back(dataStep(path));
    return steps;
}

// Start-up part 2, step 4.
std::vector<SettingsStep> secondGroupSteps()
{
    std::vector<SettingsStep> steps;
    for (const char *path : {"Squint.SQF", "SubTone.SQF", "IntVCat.SQF", "IntVCatSSB.SQF"})
        steps.push_back(dataStep(path));
    steps.push_back({"SatSources.SQF", "SatSources.SQF", true, {}});
    steps.push_back({kCurrentGroupFile, kCurrentGroupFile, false, {}});
    for (const char *path : {"Doppler.SQF", "Prior.SQF", "SatStart.SQF", "MorRotOpt.SQF", "StandPos.SQF",
                             "Program.SQF", "Auxiliary.SQF", "RotorServer.SQF", "CatServer.SQF", "KorrMod.SQF"})
        steps.push_back(dataStep(path));
    return steps;
}

} // namespace

Startup::Startup(TrackerSession &session, platform::DialogService &dialogs, StartupHooks hooks)
    : m_session(session), m_dialogs(dialogs), m_hooks(std::move(hooks)), m_firstGroup(firstGroupSteps()),
      m_secondGroup(secondGroupSteps())
{
    TrackerSession &s = m_session;
    step("SatFiles.SQF")->read = [&s](const QString &) {
        s.groups = catalogue::readGroupNames(s.folders.dataFolder);
        s.currentGroup = s.groups.value(0, catalogue::kStandardGroup);
    };
    step("SatIni.SQF")->read = [&s](const QString &) {
        s.station = StationSettings::read(s.folders.dataFolder);
    };
    step("AmsatNames.txt")->read = [&s](const QString &path) { s.amsatNames = catalogue::readAmsatNames(path); };
    step("SatNameOpt.SQF")->read = [&s](const QString &path) {
        s.nameOptions = catalogue::readSatelliteNameOptions(path);
    };
    step("SatSources.SQF")->read = [&s](const QString &) {
        catalogue::readSourceList(s.folders.settingsRoot, s.folders.configuration.index);
    };
    step(kCurrentGroupFile)->read = [&s](const QString &) {
        s.selection = catalogue::readGroupSelection(s.folders.dataFolder, s.currentGroup);
    };
    step("Prior.SQF")->read = [&s](const QString &) { s.priorities = readPriorityList(s.folders.dataFolder); };
    step("Squint.SQF")->read = [&s](const QString &path) {
        auto entries = orbit::readSquintFile(QFile::encodeName(path).toStdString());
        if (!entries)
            throw platform::SettingsError(path, "cannot be read");
        s.squintEntries = std::move(*entries);
    };
    step("SatStart.SQF")->read = [&s](const QString &) { s.switches.reread(s.folders.dataFolder); };
}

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
    return true;
}

bool Startup::beforeWindow(const QString &programFolder, const QString &defaultSettings,
                           const QString &currentFolder, int clockYear)
{
    m_session.folders = TrackerFolders::resolve(programFolder, defaultSettings);
    if (!reportDefaults())
        return false;
    m_session.century = clockYear / 100 * 100;
    try {
        m_session.divOptions = DivOptions::read(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return fail(QString::fromStdString(e.what()));
    }
    if (m_session.divOptions.skipInstanceChecks)
        return true;

    m_instance = runInstanceChecks(m_dialogs, currentFolder + "/Ombrelo");
    if (m_instance.role == InstanceRole::Refused)
        return fail("single-instance check");
    m_session.secondInstance = m_instance.role == InstanceRole::Second;
    return true;
}

bool Startup::createWindow(int dotsPerInch)
{
    const QString &data = m_session.folders.dataFolder;
    try {
        m_session.windowPosition = WindowPosition::read(data);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
        return fail(QString::fromStdString(e.what()));
    }
    m_session.dotsPerInch = dotsPerInch;
    try {
        m_session.switches = StartSwitches::read(data);
    } catch (const platform::SettingsError &) {
        const QString message = messages::satStartUnreadable(data);
        m_dialogs.error(message);
        return fail(message);
    }
    if (m_session.secondInstance)
        m_session.switches.forceSecondInstance();
    return true;
}

bool Startup::readGroup(std::vector<SettingsStep> &steps)
{
    for (const SettingsStep &st : steps) {
        const QString base = st.inSettingsRoot ? m_session.folders.settingsRoot : m_session.folders.dataFolder;
        QString path = st.path;
        QString name = st.fileName;
        if (name == kCurrentGroupFile)
            path = name = catalogue::groupFileName(m_session.currentGroup);
        else if (name == "SatSources.SQF")
            path = name = catalogue::sourceListFileName(m_session.folders.configuration.index);
        try {
            if (st.read)
                st.read(base + path);
            else
                platform::readLines(base + path);
        } catch (const platform::SettingsError &e) {
            const QString message = messages::fileUnreadable(name, e.reason());
            m_dialogs.error(message);
            return fail(message);
        }
    }
    return true;
}

bool Startup::showWindow()
{
    if (!m_session.stationLoaded) {
        if (!readGroup(m_firstGroup))
            return false;
        if (m_hooks.openRadioPorts)
            m_hooks.openRadioPorts(m_session);
        if (!readGroup(m_secondGroup))
            return false;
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
    const int position = std::max<qsizetype>(0, m_session.groups.indexOf(m_session.currentGroup));
    QString source;
    try {
        source = catalogue::resolveSource(m_session.folders.settingsRoot, m_session.folders.configuration.index,
                                          position);
    } catch (const platform::SettingsError &) {
    }
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        m_dialogs.warn(messages::sourceFileMissing(m_session.currentGroup));
        source = m_hooks.pickSourceFile ? m_hooks.pickSourceFile(m_session) : QString();
        if (source.isEmpty()) {
            m_session.state = SessionState::Idle;
            return;
        }
    }
    m_session.sourceFile = source;
    if (m_hooks.readElementFile)
        m_hooks.readElementFile(m_session, source);
    if (m_hooks.buildTrackingList)
        m_hooks.buildTrackingList(m_session);
    m_session.state = SessionState::Running;
    if (m_hooks.startTracking)
        m_hooks.startTracking(m_session);
}

} // namespace velkora::tracker
