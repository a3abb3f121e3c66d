#include "tracker/TrackerApp.h"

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
    hooks.tickTimer = [this](bool running) {
        if (onTickTimer)
            onTickTimer(running);
    };
    hooks.beep = [this] {
        if (onBeep)
            onBeep();
    };
    hooks.publishStatus = [this](const QString &text) { m_dataServer.publishStatus(text); };
    hooks.publishData = [this](const TrackState &state) { publishData(state); };
    return hooks;
}

StartupHooks TrackerApp::startupHooks()
{
    StartupHooks hooks;
    hooks.readElementFile = readElementFile;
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

void TrackerApp::publishData(const TrackState &state)
{
    DataLineInput input;
    input.name = QString::fromLatin1(m_session.elements.at(m_engine.mainSatellite()).name.c_str());
    input.azimuth = state.azimuth;
    input.elevation = state.elevation;
    input.meanAnomaly = state.meanAnomaly;
    m_dataServer.publishData(formatDataLine(input, m_session.divOptions));
}

} // namespace velkora::tracker
