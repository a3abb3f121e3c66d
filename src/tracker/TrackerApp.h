#pragma once
// The tracker program's core: its session, start-up, tracking engine and data
// server, wired together. The main window shows it; tests drive it directly.

#include "tracker/DataServer.h"
#include "tracker/Startup.h"
#include "tracker/TrackingEngine.h"

#include <functional>

namespace velkora::tracker {

class TrackerApp {
public:
    // serviceName: the program file's name up to its first "." (the data server's service).
    TrackerApp(platform::DialogService &dialogs, const ClockSource &clock, const QString &serviceName,
               const QString &ddeSocketFolder = {});

    // The steps of start-up; false ends the program.
    bool beforeWindow(const QString &programFolder, const QString &defaultSettings, const QString &currentFolder,
                      int clockYear);
    bool createWindow(int dotsPerInch) { return m_startup.createWindow(dotsPerInch); }
    bool showWindow() { return m_startup.showWindow(); }

    TrackerSession &session() { return m_session; }
    TrackingEngine &engine() { return m_engine; }
    Startup &startup() { return m_startup; }
    DataServer &dataServer() { return m_dataServer; }

    // The window's timer follows the engine's requests to run or stop the tick.
    std::function<void(bool running)> onTickTimer;
    // The system beep when automatic selection switches satellites.
    std::function<void()> onBeep;

private:
    TickHooks tickHooks();
    StartupHooks startupHooks();
    void publishData(const TrackState &state);

    platform::DialogService &m_dialogs;
    TrackerSession m_session;
    TrackingEngine m_engine;
    DataServer m_dataServer;
    Startup m_startup;
};

} // namespace velkora::tracker
