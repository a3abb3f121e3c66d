// Preview and MA as the main window's switches and status bar see them.

#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/RecordingView.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "trackerapp/StationSwitches.h"
#include "trackerapp/TrackerApp.h"

#include <gtest/gtest.h>

using namespace velkora;
using trackerapp::StationSwitch;

namespace {

// Members are constructed in declaration order, so dialogs and clock exist before app is built
// from them.
class ClockModesTest : public ::testing::Test {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    testsupport::RecordingView view;
    trackerapp::TrackerApp app{dialogs, clock, "VelkoraClockModesTest"};

    void start(bool redStatus = false)
    {
        const QString root = xdg.configHome() + "/Velkora/";
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        testsupport::setLine(root + "DivOptions.SQF", 6, redStatus ? "+" : "-");
        ASSERT_TRUE(app.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(app.createWindow(96));
        ASSERT_TRUE(app.showWindow());
        app.tick(view);
    }

    QString caption(StationSwitch which)
    {
        return trackerapp::stationSwitchLabel(which, app, app.clockModes()).caption;
    }
    bool visible(StationSwitch which) { return trackerapp::stationSwitchVisible(which, app.clockModes()); }
    bool enabled(StationSwitch which) { return trackerapp::stationSwitchLabel(which, app, app.clockModes()).enabled; }
    void click(StationSwitch which) { trackerapp::clickStationSwitch(which, app, app.clockModes(), view); }

    // Sets a preview interval of zero hours, two minutes and zero seconds, and asserts that a
    // start time is produced before the clock modes are told that preview has started.
    void startPreview()
    {
        app.preview().open();
        app.preview().startTime().setValue(preview::StartField::IntervalHours, 0);
        app.preview().startTime().setValue(preview::StartField::IntervalMinutes, 2);
        app.preview().startTime().setValue(preview::StartField::IntervalSeconds, 0);
        ASSERT_TRUE(app.preview().start().trackerTime.has_value());
        app.clockModes().previewStarted();
    }
};

} // namespace

TEST_F(ClockModesTest, PreviewStepModeSwapsTheSwitchLabelsAndStepsFiveTimesWhenFast)
{
    start();
    const StationSwitch stationLabels[] = {StationSwitch::Rotor, StationSwitch::Cat, StationSwitch::AutoSelect,
                                           StationSwitch::Vfo};
    for (StationSwitch which : stationLabels)
        EXPECT_TRUE(visible(which));
    EXPECT_FALSE(visible(StationSwitch::PreviewFactor));
    EXPECT_TRUE(enabled(StationSwitch::Clock));

    startPreview();
    for (StationSwitch which : stationLabels)
        EXPECT_FALSE(visible(which));
    EXPECT_TRUE(visible(StationSwitch::PreviewFactor));
    EXPECT_FALSE(enabled(StationSwitch::Clock));
    const bool local = app.session().switches.localTime;
    // The clock switch is disabled during preview, so clicking it must leave the local-time
    // setting unchanged.
    click(StationSwitch::Clock); // refused while the clock stands
    EXPECT_EQ(app.session().switches.localTime, local);

    EXPECT_EQ(caption(StationSwitch::PreviewFactor), "F-");
    const double before = app.engine().clock().trackerTime();
    app.clockModes().step(+1);
    // In slow mode (F-), one step moves one interval, which is 2 minutes.
    EXPECT_NEAR((app.engine().clock().trackerTime() - before) * 1440, 2, 1e-6);
    click(StationSwitch::PreviewFactor);
    EXPECT_EQ(caption(StationSwitch::PreviewFactor), "F+");
    app.clockModes().step(-1);
    // In fast mode (F+), one step covers five intervals: +2 minutes, then -10 minutes, gives -8
    // minutes from the start.
    EXPECT_NEAR((app.engine().clock().trackerTime() - before) * 1440, -8, 1e-6);

    app.clockModes().returnToRealTime();
    EXPECT_EQ(app.engine().clock().mode, tracker::ClockMode::RealTime);
    for (StationSwitch which : stationLabels)
        EXPECT_TRUE(visible(which));
    EXPECT_FALSE(visible(StationSwitch::PreviewFactor));
    EXPECT_TRUE(enabled(StationSwitch::Clock));
}

class RedStatus : public ClockModesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RedStatus, StatusBarTurnsRedInPreviewAndMaOnlyWhenChosen)
{
    const bool chosen = GetParam();
    start(chosen);
    startPreview();
    EXPECT_EQ(app.clockModes().statusRed(), chosen);
    app.clockModes().returnToRealTime();
    EXPECT_FALSE(app.clockModes().statusRed());

    app.clockModes().enterMeanAnomaly();
    // Entering MA alone is not enough to turn the status bar red; it turns red only once a value
    // is applied.
    EXPECT_FALSE(app.clockModes().statusRed()); // red from OK on
    app.clockModes().applyMeanAnomaly(100);
    EXPECT_EQ(app.clockModes().statusRed(), chosen);
    app.clockModes().leaveMeanAnomaly();
    EXPECT_FALSE(app.clockModes().statusRed());
}

// Runs the test once with the setting off and once with it on.
INSTANTIATE_TEST_SUITE_P(DivOptionsLine6, RedStatus, ::testing::Bool());

TEST_F(ClockModesTest, SwitchCaptionsFollowTheirStates)
{
    start();
    struct Case {
        StationSwitch which;
        QString before, after;
    };
    // The initial auto-select state comes from the delivered settings, so both of its expected
    // captions are derived from it.
    const bool autoSelect = app.session().switches.autoSelect.current;
    const Case cases[] = {
        {StationSwitch::AutoSelect, autoSelect ? "A+" : "A-", autoSelect ? "A-" : "A+"},
        {StationSwitch::Clock, "U", "L"},
        {StationSwitch::PassTimes, "AL", "Ct"},
        {StationSwitch::Tone, "T0", "T1"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(caption(c.which), c.before);
        click(c.which);
        EXPECT_EQ(caption(c.which), c.after);
    }
    // The Clock case has switched the display to local time.
    EXPECT_TRUE(app.engine().clock().showsLocalTime());
    EXPECT_EQ(trackerapp::stationSwitchLabel(StationSwitch::PassTimes, app, app.clockModes()).hint,
                 "Show AOS/LOS time (AL) or Countdown (Ct) with World Map");
}
