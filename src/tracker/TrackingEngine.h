#pragma once
// The tracking cycle: one tick recomputes every satellite of the tracking
// list, keeps the letters, the pass data, each satellite's state and the main
// satellite's display up to date, and hands the main satellite to the parts
// that plug in (map, data server, Doppler and CAT, rotor, countdown, speech).
// Driven by calls: the program's timer calls tick(); tests call it with a fake
// clock.

#include "tracker/PassPrediction.h"
#include "tracker/PassStatus.h"
#include "tracker/SatelliteCalculator.h"
#include "tracker/TrackerClock.h"
#include "tracker/TrackerSession.h"
#include "tracker/TrackingList.h"
#include "tracker/ListLine.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace velkora::tracker {

enum class LetterColour { Silver, White };

struct LetterView {
    LetterColour colour = LetterColour::Silver;
    bool enabled = false;
    QString hint;
};

// What the main window shows of the tracking state.
struct TrackingView {
    QString date, time;         // the clock box
    QString caption;            // the window caption set by selections
    QString satelliteLabel;     // " A: name"
    std::array<LetterView, kLetters> letters;
    QString listHeader;
    QString listLine;
    bool mainAboveHorizon = false;
};

// The places where later parts join the tick. Unset hooks do nothing.
struct TickHooks {
    std::function<void(int tickNumber)> startupTick;                 // ticks 1 and 2
    std::function<void(const QString &)> publishStatus;              // pass status item
    std::function<void(const TrackState &)> publishData;             // data line, every tick
    std::function<void(const TrackState &)> composeMap;              // full map redraw
    std::function<void()> drawMapOverlays;                           // the tick after a full redraw
    std::function<void()> composeMapWithoutMain;                     // full redraw, main satellite not computed
    std::function<void(const QString &)> showMessage;                // a message box, after the tick
    std::function<void(const TrackState &, bool armed)> doppler;     // frequency line and tuning
    std::function<std::optional<double>()> countdownThreshold;       // set while the countdown is active
    std::function<void()> rebuildCountdown;
    std::function<void(int satellite)> announceRise;
    std::function<void(const TrackState &)> rotor;                   // rotor step of the tick
    std::function<void(int satellite)> prepareRadio;                 // frequency entry, band and mode
    std::function<void()> beep;
    std::function<void(bool running)> tickTimer;                     // start or stop the periodic tick
    std::function<void(const TrackState &)> showFrequencies;         // preview and MA: shown, never sent
    std::function<void()> blankFrequencyLines;                       // entering preview or MA
};

// "MA (0 - 256)" input: "," or "." as decimal separator, empty is 0; nothing
// for text that is no number or lies outside 0..256.
std::optional<double> parseMaInput(const QString &text);
inline constexpr const char *kMeanAnomalyInvalid = "    invalid  value!";

class TrackingEngine {
public:
    TrackingEngine(TrackerSession &session, const ClockSource &clockSource, TickHooks hooks = {});

    // Takes the station, clock zone and orbit model from the session.
    void applySessionSettings();
    // Builds the tracking list from the session's selection (after taking the
    // session's settings again); unless keepMain,
    // the first entry becomes the main satellite. Resets tracking memory.
    void buildTrackingList(bool keepMain = false);
    // Makes the main satellite ready for radio, rotor and display and starts the tick.
    void prepareMainSatellite();
    void selectByLetter(int letter);
    // The frequency display starts again one tick later (CAT switched on, address changed).
    void disarmFrequencyDisplay() { blankMainDisplay(); }
    // One tracking cycle (real-time mode only).
    void tick();
    void resetTrackingMemory();
    void setClockDisplay(bool localTime);
    // 1000, 200 or 100 ms; tick-counted intervals keep their length in seconds.
    void setTickInterval(int milliseconds);
    int tickInterval() const { return m_tickIntervalMs; }
    void setWideLayout(bool wide)
    {
        m_wideLayout = wide;
        m_view.listHeader = listHeader(wide);
    }

    // Clock modes.
    void enterPreview();
    void enterMeanAnomaly();
    // Moves the clock to the moment the main satellite reaches mean anomaly target.
    void applyMa(double target);
    void leaveMa();
    void returnToRealTime();
    // Preview: the clock stands at the start time and moves by steps of days.
    void startPreviewAt(double trackerTime);
    void previewStep(int direction, bool fast, double stepDays);

    // Later parts and the window attach here.
    TickHooks &hooks() { return m_hooks; }

    const TrackerClock &clock() const { return m_clock; }
    const TrackingList &trackingList() const { return m_list; }
    const TrackingView &view() const { return m_view; }
    int mainSatellite() const { return m_main; }
    const TrackState &mainState() const { return m_mainState; }
    const PassData &passData(int satellite) const { return m_pass.at(satellite); }
    double lastElevation(int satellite) const { return m_lastElevation.at(satellite); }
    // What the last tick computed for a list entry, for views of every
    // satellite; nothing when the models could not compute it then.
    const std::optional<TrackState> &tickState(int entry) const { return m_tickStates.at(entry); }
    const orbit::SquintState &squintState(int entry) const { return m_squint.at(entry); }
    bool frequencyDisplayArmed() const { return m_frequencyArmed; }
    bool tickRunning() const { return m_tickRunning; }
    int redrawCounter() const { return m_redrawCounter; }
    bool losMark() const { return m_status.losMark(); }
    PassStatus &passStatus() { return m_status; }

private:
    void setTickRunning(bool running);
    void setClockNow();
    bool computeSatellite(int satellite, TrackState &state);
    void mainSatelliteSteps(const TrackState &state);
    void showMainSatellite(TrackState state);
    void mainSatelliteUncomputable();
    void showMoment();
    void switchOver(int satellite);
    void runAutoSelection();
    void updateSatelliteLabel();
    void refreshClockView();
    void publishStatus(const QString &text);
    void blankMainDisplay();
    int redrawIntervalTicks() const;
    QString nameOf(int satellite) const;
    const orbit::ElementSet &setOf(int satellite) const;

    TrackerSession &m_session;
    const ClockSource &m_clockSource;
    TickHooks m_hooks;
    TrackerClock m_clock;
    SatelliteCalculator m_calculator;
    TrackingList m_list;
    TrackingView m_view;
    TrackState m_mainState;
    std::vector<orbit::SquintState> m_squint;   // per list entry
    std::vector<std::optional<TrackState>> m_tickStates; // per list entry
    std::vector<double> m_lastElevation;        // per catalogue index
    std::vector<PassData> m_pass;               // per catalogue index
    std::array<bool, kLetters> m_repaint{};
    PassStatus m_status;

    int m_main = 0;
    int m_startupTicks = 0;
    int m_redrawCounter = 0;
    int m_uncomputableReported = 0; // the main satellite last named as not computable
    int m_tickIntervalMs = 1000;
    bool m_firstTickAfterReset = true;
    bool m_frequencyArming = false;
    bool m_frequencyArmed = false;
    bool m_tickRunning = false;
    bool m_wideLayout = false;
};

} // namespace velkora::tracker
