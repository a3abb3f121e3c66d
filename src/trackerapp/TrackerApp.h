#pragma once
// The tracker program's core: its session, start-up, tracking engine, data
// server, radio and rotor, wired together, and the tick that runs them in
// order. The main window shows it and passes itself as the view of each tick;
// tests drive it directly.

#include "countdown/Countdown.h"
#include "editions/Edition.h"
#include "observer/SecondObserver.h"
#include "platform/Waiter.h"
#include "preview/PassPreview.h"
#include "radio/RadioStation.h"
#include "rotor/RotorControl.h"
#include "rotor/SystemLinkServices.h"
#include "speech/Talk.h"
#include "tracker/DataServer.h"
#include "tracker/Shutdown.h"
#include "tracker/Startup.h"
#include "tracker/TrackingEngine.h"
#include "trackerapp/CatServerRoute.h"
#include "trackerapp/ClockModes.h"
#include "trackerapp/TrackerView.h"

#include <functional>

namespace velkora::trackerapp {

class TrackerApp {
public:
    // serviceName: the program file's name up to its first "." (the data server's service).
    // edition: the program built from these modules; it outlives the object.
    TrackerApp(platform::DialogService &dialogs, const tracker::ClockSource &clock, const QString &serviceName,
               const QString &ddeSocketFolder = {}, const editions::Edition &edition = editions::trackerEdition());

    // The steps of start-up; false ends the program.
    bool beforeWindow(const QString &programFolder, const QString &defaultSettings, const QString &currentFolder,
                      int clockYear);
    bool createWindow(int dotsPerInch, int screenWidth = 0) { return m_startup.createWindow(dotsPerInch, screenWidth); }
    // pickSourceFile: when the group has no element file, the user may pick
    // one ("" for none); kept for this call only.
    bool showWindow(std::function<QString()> pickSourceFile = {});

    // The selection dialog stored a selection: track it. keepMain when it was
    // opened from the menu, which keeps the main satellite.
    void applySelection(const QString &group, const QString &sourceFile,
                        const std::vector<catalogue::SelectedSatellite> &selection, bool keepMain);
    // A group became active (its element file is already read).
    void activateGroup(const QString &group, const QString &sourceFile);
    // "Active Sat.": the named satellite of the tracking list becomes main.
    void chooseMainSatellite(const QString &name);
    // The element sets are parsed again (the orbit model changed); the main satellite stays.
    void reloadElements();
    // A click on a letter.
    void selectByLetter(int letter);
    // The "C" switch.
    void toggleCat();
    // "U"/"L" and the Options' local time: the clock shows the other zone.
    void setClockDisplay(bool localTime, TrackerView &view);

    // One real-time tick: the engine computes, then each part takes what concerns it, in order.
    void tick(TrackerView &view);
    // Preview and MA stand the clock still: other programs see the main
    // satellite on standby, and the frequency lines stay blank until a moment shows them.
    void previewOpened();
    void enterMeanAnomaly();
    // The moments: where the start-time dialog's OK, a step of the preview or the MA dialog moved the clock.
    void previewStarted(const tracker::MomentResult &moment, TrackerView &view);
    void previewStep(int direction, TrackerView &view);
    void applyMeanAnomaly(double meanAnomaly, TrackerView &view);

    // The radio and rotor steps of the shutdown.
    tracker::ShutdownHooks shutdownHooks();

    tracker::TrackerSession &session() { return m_session; }
    const editions::Edition &edition() const { return *m_session.edition; }
    tracker::TrackingEngine &engine() { return m_engine; }
    tracker::Startup &startup() { return m_startup; }
    tracker::DataServer &dataServer() { return m_dataServer; }
    radio::RadioStation &radio() { return m_radio; }
    rotor::RotorControl &rotor() { return m_rotor; }
    preview::PassPreview &preview() { return m_preview; }
    ClockModes &clockModes() { return m_clockModes; }
    countdown::Countdown &countdown() { return m_countdown; }
    observer::SecondObserver &secondObserver() { return m_secondObserver; }
    speech::Talk &talk() { return m_talk; }

private:
    tracker::StartupHooks startupHooks();
    void trackSelection(bool keepMain);
    void prepareMainSatellite();
    QString nameOf(int satellite) const;

    // The steps of a tick and of a moment.
    void runStartupTick(int startupTick, TrackerView &view);
    void publishStatus(const QStringList &texts);
    void drawMap(const tracker::TickResult &tick, TrackerView &view);
    void publishDataLine(const tracker::TrackState &main);
    void followCountdown(const tracker::TickResult &tick, TrackerView &view);
    void announceRises(const std::vector<int> &risen);
    void followAutomaticSelection(const std::optional<int> &chosen, TrackerView &view);
    void clockStood();
    void showMoment(const tracker::MomentResult &moment, TrackerView &view);

    platform::DialogService &m_dialogs;
    tracker::TrackerSession m_session;
    tracker::TrackingEngine m_engine;
    tracker::DataServer m_dataServer;
    tracker::Startup m_startup;
    platform::SleepingWaiter m_catWaiter;
    radio::RadioStation m_radio;
    rotor::DdeRotorConversation m_rotorConversation;
    rotor::DetachedProgramStarter m_programStarter;
    rotor::ThreadSleeper m_sleeper;
    rotor::RotorControl m_rotor;
    rotor::DdeRotorConversation m_catConversation;
    CatServerRoute m_catRoute;
    preview::PassPreview m_preview;
    ClockModes m_clockModes;
    countdown::Countdown m_countdown;
    observer::SecondObserver m_secondObserver;
    platform::speech::TextToSpeech m_speech;
    speech::Talk m_talk;
    std::function<QString()> m_pickSourceFile; // while the window is being shown
};

} // namespace velkora::trackerapp
