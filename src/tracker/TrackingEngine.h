#pragma once
// The tracking cycle: one tick recomputes every satellite of the tracking
// list, keeps the letters, the pass data, each satellite's state and the main
// satellite's display up to date, and returns what it found; the application
// decides what the other parts do with it. Preview and MA moments do the same
// for the main satellite at the clock's moment. Driven by calls: the program's
// timer has the application tick it; tests call it with a fake clock.

#include "tracker/PassPrediction.h"
#include "tracker/PassStatus.h"
#include "tracker/SatelliteCalculator.h"
#include "tracker/TickResult.h"
#include "tracker/TrackerClock.h"
#include "tracker/TrackerSession.h"
#include "tracker/TrackingList.h"
#include "tracker/ListLine.h"

#include <QString>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace velkora::tracker {

enum class LetterColour { Silver, White };

struct LetterView {
    LetterColour colour = LetterColour::Silver;
    bool enabled = false;
    bool usable = true; // false while the satellite's elements cannot be computed
    QString hint;
};

// A letter's hint: the satellite's name, and why it is not shown when it cannot be computed.
QString letterHint(const QString &name, bool usable);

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

// "MA (0 - 256)" input: "," or "." as decimal separator, empty is 0; nothing
// for text that is no number or lies outside 0..256.
std::optional<double> parseMeanAnomalyInput(const QString &text);
inline constexpr const char *kMeanAnomalyInvalid = "    invalid  value!";

class TrackingEngine {
public:
    TrackingEngine(TrackerSession &session, const ClockSource &clockSource);

    // Takes the station, clock zone and orbit model from the session.
    void applySessionSettings();
    // Builds the tracking list from the session's selection (after taking the
    // session's settings again); unless keepMain,
    // the first entry becomes the main satellite. Resets tracking memory.
    void buildTrackingList(bool keepMain = false);
    // Makes the main satellite ready for display and asks for the tick (in real time).
    void prepareMainSatellite();
    // False when no satellite has that letter.
    bool selectByLetter(int letter);
    // Makes the satellite the automatic selection chose the main one.
    void switchOver(int satellite);
    // The frequency display starts again one tick later (CAT switched on, address changed).
    void disarmFrequencyDisplay() { blankMainDisplay(); }
    // One tracking cycle; in preview and MA, where the clock stands, it finds nothing.
    TickResult tick();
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

    // Clock modes. Leaving real time stops the tick, returning starts it again.
    void enterPreview();
    void enterMeanAnomaly();
    // Moves the clock to the moment the main satellite reaches mean anomaly
    // target; nothing moves (and nothing is found) when it cannot be computed.
    MomentResult applyMeanAnomaly(double target);
    void leaveMeanAnomaly();
    void returnToRealTime();
    // Preview: the clock stands at the start time and moves by steps of days.
    MomentResult startPreviewAt(double trackerTime);
    MomentResult previewStep(int direction, bool fast, double stepDays);
    // The text other programs read while the clock stands: the main satellite on standby.
    QString standbyStatus() const;

    // Whether the periodic tick should run or stop, when a command asked for
    // it since the last call; the window that drives the tick takes it.
    std::optional<bool> takeTickRequest() { return std::exchange(m_tickRequest, std::nullopt); }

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
    // The main satellite's elements could not be computed at the last tick.
    bool mainUncomputable() const { return m_main > 0 && m_uncomputableReported == m_main; }
    const orbit::SquintState &squintState(int entry) const { return m_squint.at(entry); }
    bool tickRunning() const { return m_tickRunning; }
    bool losMark() const { return m_status.losMark(); }
    PassStatus &passStatus() { return m_status; }

private:
    void setTickRunning(bool running);
    void setClockNow();
    bool computeSatellite(int satellite, TrackState &state);
    void mainSatelliteComputed(const TrackState &state, TickResult &result);
    void mainSatelliteUncomputable(TickResult &result);
    MapRedraw countRedraw(MapRedraw drawing);
    void showMainSatellite(TrackState state);
    MomentResult moment();
    std::optional<int> chooseAutomatically() const;
    void updateSatelliteLabel();
    void refreshClockView();
    void blankMainDisplay();
    int redrawIntervalTicks() const;
    QString nameOf(int satellite) const;
    const orbit::ElementSet &setOf(int satellite) const;

    TrackerSession &m_session;
    const ClockSource &m_clockSource;
    TrackerClock m_clock;
    SatelliteCalculator m_calculator;
    TrackingList m_list;
    TrackingView m_view;
    TrackState m_mainState;
    std::vector<orbit::SquintState> m_squint;   // per list entry
    std::vector<std::optional<TrackState>> m_tickStates; // per list entry
    std::vector<double> m_lastElevation;        // per catalogue index
    std::vector<PassData> m_pass;               // per catalogue index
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
    std::optional<bool> m_tickRequest;
    bool m_wideLayout = false;
};

} // namespace velkora::tracker
