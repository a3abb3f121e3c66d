// The order of the steps of a tick, of the start-up ticks and of the preview
// and MA moments, seen from where the window is: each thing the window is
// asked to do is a step, noted with what other programs and the frequency
// panel show at that moment (what changed since the tick or command began).

#include "countdown/Countdown.h"
#include "platform/UserFolders.h"
#include "support/FakeClock.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "trackerapp/ClockModes.h"
#include "trackerapp/TrackerApp.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace velkora;

// The steps one to a line when a comparison fails.
static void PrintTo(const QStringList &steps, std::ostream *out)
{
    *out << "\n    " << steps.join("\n    ").toStdString();
}

namespace {

constexpr double kSecond = 1.0 / 86400;

// Every message becomes a step.
struct MessageSteps : platform::DialogService {
    std::function<void(const QString &)> record;
    platform::DialogAnswer show(platform::DialogKind, const QString &text, platform::DialogButtons buttons) override
    {
        record("message " + text);
        return buttons == platform::DialogButtons::Ok ? platform::DialogAnswer::Ok : platform::DialogAnswer::Yes;
    }
};

// The test stands where the window is: it is the view of the ticks and moments.
class TickOrderTest : public ::testing::Test, public trackerapp::TrackerView {
protected:
    testsupport::TempXdg xdg;
    MessageSteps dialogs;
    testsupport::FakeClock clock;
    std::unique_ptr<trackerapp::TrackerApp> app;
    QStringList steps;
    QString statusBefore, dataBefore;
    double clockMinusTrackerTime = 0;

    // A real start-up on the delivered settings, the window's part in the
    // test's hands. The countdown opens at the second tick, the speech
    // settings cannot be read, and the station's minimum elevation is the
    // countdown's: a rise publishes the status and crosses the countdown's threshold.
    void start()
    {
        dialogs.record = [this](const QString &step) { record(step); };
        const QString root = xdg.configHome() + "/Velkora/";
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        testsupport::setLine(root + "CountDownPos.SQF", 3, "+");
        testsupport::setLine(root + "Talk.SQF", 1, "no voice");
        testsupport::setLine(root + "SatIni.SQF", 10, "0");
        app = std::make_unique<trackerapp::TrackerApp>(dialogs, clock, "VelkoraTickOrderTest");
        ASSERT_TRUE(app->beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(app->createWindow(96));
        ASSERT_TRUE(app->showWindow());
        ASSERT_EQ(app->engine().takeTickRequest(), true);
        app->engine().applySessionSettings();
        clockMinusTrackerTime = clock.now - app->engine().clock().trackerTime();
        steps.clear();
    }

    // Each request is a step; the countdown is opened, rebuilt and redrawn as the window does.
    void composeMap(const tracker::TrackState &) override { record("map"); }
    void composeMapWithoutMain() override { record("map without main"); }
    void drawMapOverlays() override { record("overlays"); }
    void openCountdown() override
    {
        record("countdown open");
        app->countdown().open();
    }
    void rebuildCountdown() override
    {
        record("countdown rebuild");
        app->countdown().recompute();
    }
    void redrawCountdown() override { record("countdown redraw"); }
    void showMessage(const QString &text) override { record("message " + text); }
    void beep() override { record("beep"); }

    void record(const QString &step)
    {
        QStringList seen;
        const QString status = app->dataServer().statusText();
        if (status != statusBefore)
            seen << "status \"" + status + "\"";
        if (app->dataServer().dataLine() != dataBefore)
            seen << "data line";
        seen << (app->radio().panel().firstLine.trimmed().isEmpty() ? "frequencies blank" : "frequencies shown");
        steps << step + ": " + seen.join(", ");
    }

    // The steps of one tick or command, then the tick started or stopped as
    // the window does after it, and what is shown in the end.
    QStringList stepsOf(const std::function<void()> &action)
    {
        steps.clear();
        statusBefore = app->dataServer().statusText();
        dataBefore = app->dataServer().dataLine();
        action();
        if (const std::optional<bool> running = app->engine().takeTickRequest())
            record(*running ? "tick on" : "tick off");
        record("done");
        return steps;
    }

    // One tick a second after the last.
    QStringList tick()
    {
        clock.advanceSeconds(1);
        return stepsOf([this] { app->tick(*this); });
    }

    void setTrackerTime(double t) { clock.now = t + clockMinusTrackerTime; }

    // The first tracker time after `from` at which the satellite's elevation passes `threshold`.
    double riseOf(const char *name, double from, double threshold = 0)
    {
        tracker::SatelliteCalculator calculator;
        calculator.setModel(app->session().orbitModel());
        calculator.setStation(tracker::stationOf(app->session().station));
        calculator.load(app->session().elements.at(app->session().elements.indexOf(name)));
        const double shift = app->engine().clock().propagationShift();
        tracker::TrackState state;
        bool below = false;
        for (double t = from; t < from + 1; t += kSecond) {
            EXPECT_TRUE(calculator.computeAt(t, shift, state));
            if (below && state.elevation > threshold)
                return t;
            below = state.elevation <= threshold;
        }
        ADD_FAILURE() << name << " does not rise within a day";
        return from;
    }
};

} // namespace

TEST_F(TickOrderTest, StartUpTicks)
{
    start();
    // The speech settings are read before anything is published; the map is
    // drawn (with its overlays) after the status, before the data line and the tuning.
    EXPECT_EQ(tick(), QStringList({"message Error while loading file Talk.SQF!: frequencies blank",
                                   "map: status \"ISS (ZARYA) Standby\", frequencies blank",
                                   "overlays: status \"ISS (ZARYA) Standby\", frequencies blank",
                                   "done: status \"ISS (ZARYA) Standby\", data line, frequencies shown"}));
    EXPECT_EQ(tick(), QStringList({"countdown open: frequencies shown", "done: data line, frequencies shown"}));
    EXPECT_EQ(tick(), QStringList({"done: data line, frequencies shown"}));
}

TEST_F(TickOrderTest, RealTimeTickWithTheMainSatelliteRising)
{
    start();
    for (int i = 0; i < 3; ++i)
        tick();
    const double rise = riseOf("ISS (ZARYA)", app->engine().clock().trackerTime());
    setTrackerTime(rise - 4 * kSecond);
    tick();
    tick();
    // The letter restarts the map's redraw count: the rising tick draws it in full.
    EXPECT_EQ(stepsOf([this] { app->selectByLetter(0); }), QStringList({"tick on: frequencies shown",
                                                                       "done: frequencies shown"}));
    setTrackerTime(rise - kSecond);
    EXPECT_EQ(tick(), QStringList({"map: status \"ISS (ZARYA)\", frequencies shown",
                                   "overlays: status \"ISS (ZARYA)\", frequencies shown",
                                   "countdown rebuild: status \"ISS (ZARYA)\", data line, frequencies shown",
                                   "countdown redraw: status \"ISS (ZARYA)\", data line, frequencies shown",
                                   "done: status \"ISS (ZARYA)\", data line, frequencies shown"}));
    EXPECT_EQ(tick(), QStringList({"done: data line, frequencies shown"}));
}

TEST_F(TickOrderTest, PreviewAndMaMoments)
{
    start();
    for (int i = 0; i < 3; ++i)
        tick();
    // In a pass of the main satellite, so that leaving real time publishes its standby.
    setTrackerTime(riseOf("ISS (ZARYA)", app->engine().clock().trackerTime(), 5));
    tick();
    tick();

    // Entering preview or MA blanks the frequency lines; a moment shows them again.
    const QStringList firstMoment = {"map: frequencies blank", "overlays: frequencies blank",
                                     "countdown redraw: frequencies blank", "done: frequencies shown"};
    const QStringList nextMoment = {"map: frequencies shown", "overlays: frequencies shown",
                                    "countdown redraw: frequencies shown", "done: frequencies shown"};
    EXPECT_EQ(stepsOf([this] {
                  app->preview().open();
                  app->previewOpened();
              }),
              QStringList({"tick off: status \"ISS (ZARYA) Standby\", frequencies blank",
                           "done: status \"ISS (ZARYA) Standby\", frequencies blank"}));
    EXPECT_EQ(stepsOf([this] {
                  const preview::PreviewStart start = app->preview().start();
                  ASSERT_TRUE(start.trackerTime);
                  app->previewStarted(start.moment, *this);
              }),
              firstMoment);
    EXPECT_EQ(stepsOf([this] { app->previewStep(+1, *this); }), nextMoment);
    EXPECT_EQ(stepsOf([this] { app->clockModes().returnToRealTime(); }),
              QStringList({"tick on: frequencies shown", "done: frequencies shown"}));
    // Back in real time the status is published afresh and the map drawn in full.
    EXPECT_EQ(tick(), QStringList({"map: status \"ISS (ZARYA)\", frequencies shown",
                                   "overlays: status \"ISS (ZARYA)\", frequencies shown",
                                   "countdown redraw: status \"ISS (ZARYA)\", data line, frequencies shown",
                                   "done: status \"ISS (ZARYA)\", data line, frequencies shown"}));

    EXPECT_EQ(stepsOf([this] { app->enterMeanAnomaly(); }),
              QStringList({"tick off: status \"ISS (ZARYA) Standby\", frequencies blank",
                           "done: status \"ISS (ZARYA) Standby\", frequencies blank"}));
    EXPECT_EQ(stepsOf([this] { app->applyMeanAnomaly(128, *this); }), firstMoment);
    EXPECT_EQ(stepsOf([this] { app->clockModes().leaveMeanAnomaly(); }),
              QStringList({"tick on: frequencies shown", "done: frequencies shown"}));
}

TEST_F(TickOrderTest, AutomaticSelectionEndsTheTick)
{
    start();
    for (int i = 0; i < 3; ++i)
        tick();
    // The space station, first in priority, is up while SO-50 is the main satellite.
    setTrackerTime(riseOf("ISS (ZARYA)", app->engine().clock().trackerTime()) + 60 * kSecond);
    tick();
    stepsOf([this] { app->selectByLetter(1); });
    app->session().switches.autoSelect.current = true;
    EXPECT_EQ(tick(), QStringList({"map: status \"SO-50 Standby\", frequencies shown",
                                   "overlays: status \"SO-50 Standby\", frequencies shown",
                                   "countdown redraw: status \"SO-50 Standby\", data line, frequencies shown",
                                   "beep: status \"SO-50 Standby\", data line, frequencies shown",
                                   "done: status \"SO-50 Standby\", data line, frequencies shown"}));
    EXPECT_EQ(app->engine().mainSatellite(), app->session().elements.indexOf("ISS (ZARYA)"));
}

TEST_F(TickOrderTest, EmptyListAsksNothingOfTheWindowAndStillStepsTheRotor)
{
    start();
    stepsOf([this] {
        app->applySelection(app->session().currentGroup, app->session().sourceFile, {{"NOT IN THE FILE", true}},
                            false);
    });
    ASSERT_TRUE(app->engine().trackingList().empty());
    app->session().switches.autoSelect.current = true;
    app->rotor().setUpdateMode(rotor::UpdateMode::Interval);
    const int rotorTicks = app->rotor().steering().tickCounter();
    EXPECT_EQ(tick(), QStringList({"message Error while loading file Talk.SQF!: frequencies blank",
                                   "done: frequencies blank"}));
    EXPECT_EQ(app->rotor().steering().tickCounter(), rotorTicks + 1);
    EXPECT_EQ(app->engine().view().time, app->engine().clock().timeText());
}
