/*
 * Builds every part of the tracker around one session and engine, and hands start-up and shutdown
 * their steps as hooks bound to these parts. The initialiser list follows member order, so each
 * part gets references only to members built before it. The startup hooks are created while
 * m_startup is built but run only later. Selection changes run through trackSelection and
 * prepareMainSatellite, which rebuild the tracking list and then tell radio and rotor about the
 * main satellite.
 */
#include "trackerapp/TrackerApp.h"

#include "platform/SettingsFile.h"
#include "tracker/ElementLoading.h"

#include <cstdio>

namespace velkora::trackerapp {

TrackerApp::TrackerApp(platform::DialogService &dialogs, const tracker::ClockSource &clock, const QString &serviceName,
                       const QString &ddeSocketFolder, const editions::Edition &edition)
    : m_dialogs(dialogs), m_engine(m_session, clock),
      m_dataServer(serviceName, [this] { m_engine.passStatus().forgetName(); }, ddeSocketFolder, edition.statusTopic,
                   edition.dataTopic),
      m_startup(m_session, dialogs, startupHooks()), m_radio(m_session, dialogs, m_catWaiter),
      m_rotorConversation(ddeSocketFolder),
      m_rotor(m_session, dialogs, m_rotorConversation, m_programStarter, m_sleeper),
      m_catConversation(ddeSocketFolder), m_catRoute(m_catConversation, m_programStarter, m_sleeper),
      m_preview(m_engine, m_session, clock), m_clockModes(m_session, m_engine, m_preview),
      m_countdown(m_session, m_engine, clock), m_secondObserver(m_session),
      m_talk(m_speech, dialogs, m_session, [this]() -> std::optional<QString> {
          // The talk callback yields no name while there is no main satellite (index 0 or below);
          // otherwise it gives the main satellite's name.
          const int main = m_engine.mainSatellite();
          if (main <= 0)
              return std::nullopt;
          return nameOf(main);
      })
{
    // The edition pointer is stored only after every member has been constructed.
    m_session.edition = &edition;
    m_radio.installReaders(m_startup);
    // The three rotor rules come from the edition: command by server name, corrections from
    // station-file lines, and a flag that is true when the edition has no setup dialogs.
    m_rotor.setRules({edition.rotorCommand == editions::RotorCommandRule::ByServerName,
                      edition.rotorCorrections == editions::RotorCorrections::StationFileLines,
                      !edition.features.setupDialogs});
    m_rotor.installSettingsReaders(m_startup);
    // The countdown reads its own settings, so the path handed to this step is ignored.
    m_startup.step("CountDownPos.SQF")->read = [this](const QString &) { m_countdown.load(); };
}

tracker::StartupHooks TrackerApp::startupHooks()
{
    tracker::StartupHooks hooks;
    hooks.openRadioPorts = [this](tracker::TrackerSession &) { m_radio.openPort(); };
    hooks.startServers = [this](tracker::TrackerSession &) {
        m_rotor.startLink();
        // After the rotor server: a Quindar that serves as both is started once.
        if (m_session.switches.catThroughServer.effective) {
            // The CAT route starts only when CAT through the server is in effect, and only then
            // does the radio get a macro sink that sends through it.
            m_catRoute.start(m_session.folders.programFolder);
            m_radio.setCatServerMacro([this](const QString &macro) { m_catRoute.execute(macro); });
        }
        m_radio.announceCatAtStart();
    };
    hooks.readElementFile = tracker::readElementFile;
    hooks.pickSourceFile = [this](tracker::TrackerSession &) {
        // Without a picker installed by showWindow, the hook answers "", the same as the user
        // picking none.
        return m_pickSourceFile ? m_pickSourceFile() : QString();
    };
    hooks.buildTrackingList = [this](tracker::TrackerSession &) {
        m_engine.buildTrackingList();
        // The rotor is told after every rebuild, at start-up as well as in trackSelection.
        m_rotor.trackingListRebuilt();
    };
    hooks.startTracking = [this](tracker::TrackerSession &) { prepareMainSatellite(); };
    return hooks;
}

tracker::ShutdownHooks TrackerApp::shutdownHooks()
{
    tracker::ShutdownHooks hooks;
    hooks.releaseRadio2 = [this] { m_radio.release(); };
    hooks.subToneOff = [this] { m_radio.toneOffAtQuit(); };
    hooks.radioCloseDown = [this](tracker::QuitPath path) { m_radio.closeDown(path); };
    hooks.catOff = [this] { m_radio.catOffAtQuit(); };
    hooks.closeCatLink = [this](tracker::TrackerSession &) {
        // The radio's CAT link closes before the route's conversation is disconnected.
        m_radio.closeCatLink();
        m_catRoute.close();
    };
    hooks.closeRotorLink = [this](tracker::TrackerSession &) { m_rotor.closeLink(); };
    return hooks;
}

bool TrackerApp::beforeWindow(const QString &programFolder, const QString &defaultSettings,
                              const QString &currentFolder, int clockYear)
{
    // When a start-up step fails, the call returns here and the data server is never started.
    if (!m_startup.beforeWindow(programFolder, defaultSettings, currentFolder, clockYear))
        return false;
    // Other programs read the tracker's data; without the service it still tracks.
    if (!m_dataServer.start())
        std::fprintf(stderr, "Data server not available: %s\n", qPrintable(m_dataServer.errorString()));
    return true;
}

bool TrackerApp::showWindow(std::function<QString()> pickSourceFile)
{
    m_pickSourceFile = std::move(pickSourceFile);
    const bool shown = m_startup.showWindow();
    // The picker is cleared as soon as showWindow returns, so any later call of the hook gets "".
    m_pickSourceFile = nullptr;
    return shown;
}

void TrackerApp::applySelection(const QString &group, const QString &sourceFile,
                                const std::vector<catalogue::SelectedSatellite> &selection, bool keepMain)
{
    m_session.currentGroup = group;
    m_session.sourceFile = sourceFile;
    m_session.selection = selection;
    trackSelection(keepMain);
}

void TrackerApp::trackSelection(bool keepMain)
{
    // keepMain is passed on to the engine: activateGroup passes false, reloadElements true, and
    // applySelection passes whatever its caller gave.
    m_engine.buildTrackingList(keepMain);
    m_rotor.trackingListRebuilt();
    prepareMainSatellite();
}

// Display, radio (frequency entry, band and mode) and rotor take the main satellite.
void TrackerApp::prepareMainSatellite()
{
    m_engine.prepareMainSatellite();
    // The radio is prepared only when a main satellite exists (index above 0); the rotor is told
    // either way.
    if (m_engine.mainSatellite() > 0)
        m_radio.prepareMainSatellite(m_engine.mainSatellite());
    m_rotor.mainSatelliteChosen();
}

QString TrackerApp::nameOf(int satellite) const
{
    // The element name is converted as Latin-1 bytes.
    return QString::fromLatin1(m_session.elements.at(satellite).name.c_str());
}

void TrackerApp::activateGroup(const QString &group, const QString &sourceFile)
{
    std::vector<catalogue::SelectedSatellite> selection;
    try {
        // When a group's selection cannot be read, the error is shown and the group is still
        // applied, with an empty selection.
        selection = catalogue::readGroupSelection(m_session.catalogueFolders(), group);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
    }
    applySelection(group, sourceFile, selection, false);
}

void TrackerApp::reloadElements()
{
    // The element file is read again from the session's current source file, then tracked with the
    // main satellite kept.
    tracker::readElementFile(m_session, m_session.sourceFile);
    trackSelection(true);
}

void TrackerApp::chooseMainSatellite(const QString &name)
{
    const auto &entries = m_engine.trackingList().entries;
    // A letter is the entry's index in the tracking list. The first entry with an exactly equal
    // name wins, and an unknown name changes nothing.
    for (int letter = 0; letter < static_cast<int>(entries.size()); ++letter) {
        if (entries[letter].name == name) {
            selectByLetter(letter);
            return;
        }
    }
}

void TrackerApp::selectByLetter(int letter)
{
    // The radio follows only when the engine accepts the letter; the rotor and the preview are
    // told either way.
    if (m_engine.selectByLetter(letter))
        m_radio.prepareMainSatellite(m_engine.mainSatellite());
    m_rotor.mainSatelliteChosen();
    m_preview.letterChosen();
}

void TrackerApp::toggleCat()
{
    m_radio.toggleCat();
    m_engine.disarmFrequencyDisplay();
}

} // namespace velkora::trackerapp
