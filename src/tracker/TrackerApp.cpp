/*
 * Owns the session, tracking engine, data server and start-up, and connects them through hook
 * objects. The engine's ticks publish status texts and data lines through the data server.
 * Start-up hands element reading, source-file picking, list building and main-satellite
 * preparation to the engine or to the application's handler. Every selection change goes through
 * applySelection, which rebuilds the tracking list before preparing the main satellite.
 */
#include "tracker/TrackerApp.h"

#include "platform/SettingsFile.h"
#include "tracker/DataLine.h"
#include "tracker/ElementLoading.h"

#include <cstdio>

namespace velkora::tracker {

TrackerApp::TrackerApp(platform::DialogService &dialogs, const ClockSource &clock, const QString &serviceName,
                       const QString &ddeSocketFolder)
    : m_dialogs(dialogs), m_engine(m_session, clock, tickHooks()),
      m_dataServer(serviceName, [this] { m_engine.passStatus().forgetName(); }, ddeSocketFolder),
      m_startup(m_session, dialogs, startupHooks())
{
}

TickHooks TrackerApp::tickHooks()
{
    TickHooks hooks;
    hooks.publishStatus = [this](const QString &text) { m_dataServer.publishStatus(text); };
    hooks.publishData = [this](const TrackState &state) { publishData(state); };
    return hooks;
}

StartupHooks TrackerApp::startupHooks()
{
    StartupHooks hooks;
    // openRadioPorts and startServers are left unset, so at start-up they do nothing.
    hooks.readElementFile = readElementFile;
    // Without an onPickSourceFile handler the hook returns an empty string, which stands for no
    // file chosen.
    hooks.pickSourceFile = [this](TrackerSession &) { return onPickSourceFile ? onPickSourceFile() : QString(); };
    hooks.buildTrackingList = [this](TrackerSession &) { m_engine.buildTrackingList(); };
    hooks.startTracking = [this](TrackerSession &) { m_engine.prepareMainSatellite(); };
    return hooks;
}

bool TrackerApp::beforeWindow(const QString &programFolder, const QString &defaultSettings,
                              const QString &currentFolder, int clockYear)
{
    if (!m_startup.beforeWindow(programFolder, defaultSettings, currentFolder, clockYear))
        return false;
    // Other programs read the tracker's data; without the service it still tracks.
    if (!m_dataServer.start())
        std::fprintf(stderr, "Data server not available: %s\n", qPrintable(m_dataServer.errorString()));
    return true;
}

void TrackerApp::applySelection(const QString &group, const QString &sourceFile,
                                const std::vector<catalogue::SelectedSatellite> &selection, bool keepMain)
{
    m_session.currentGroup = group;
    m_session.sourceFile = sourceFile;
    m_session.selection = selection;
    m_engine.buildTrackingList(keepMain);
    m_engine.prepareMainSatellite();
}

void TrackerApp::activateGroup(const QString &group, const QString &sourceFile)
{
    std::vector<catalogue::SelectedSatellite> selection;
    // A group whose selection cannot be read is reported to the user. It is then applied with an
    // empty selection, so the tracking list is still rebuilt and the main satellite is not kept.
    try {
        selection = catalogue::readGroupSelection(m_session.folders.dataFolder, group);
    } catch (const platform::SettingsError &e) {
        m_dialogs.error(QString::fromStdString(e.what()));
    }
    applySelection(group, sourceFile, selection, false);
}

void TrackerApp::chooseMainSatellite(const QString &name)
{
    const auto &entries = m_engine.trackingList().entries;
    // The letter is the entry's position in the tracking list. The first entry with the name wins,
    // and a name that is not in the list changes nothing.
    for (int letter = 0; letter < static_cast<int>(entries.size()); ++letter) {
        if (entries[letter].name == name) {
            m_engine.selectByLetter(letter);
            return;
        }
    }
}

void TrackerApp::publishData(const TrackState &state)
{
    DataLineInput input;
    // The element's name is converted as Latin-1 bytes. The index used is the engine's current
    // main satellite.
    input.name = QString::fromLatin1(m_session.elements.at(m_engine.mainSatellite()).name.c_str());
    input.azimuth = state.azimuth;
    input.elevation = state.elevation;
    input.meanAnomaly = state.meanAnomaly;
    // formatDataLine shapes the published line according to the session's divOptions.
    m_dataServer.publishData(formatDataLine(input, m_session.divOptions));
}

} // namespace velkora::tracker
