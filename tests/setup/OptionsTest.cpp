/*
 * Tests of the Options model. Next-start options change only their start defaults and their own
 * lines of SatStart.SQF. Immediate controls set the running switch and fire one recorded effect
 * each. Three map centres are encoded in two flags, unchanged or disabled controls do nothing,
 * window sizes are limited by the screen, and entered seconds are kept in range. Several tests
 * also read back the file that store() rewrote.
 */
#include "OptionsFixture.h"

using namespace velkora;
using setup::MapCentre;
using setup::StartOption;
using tracker::WindowSize;

class OptionsTest : public testsupport::OptionsFixture {};

TEST_F(OptionsTest, NextStartOptionsChangeOnlyTheStartDefaultsAndTheirLine)
{
    // Each case pairs an option with its 1-based line in SatStart.SQF and, where one exists, a
    // pointer to the matching running switch.
    struct Case {
        StartOption option;
        int line;
        tracker::Switch tracker::StartSwitches::*runningSwitch; // null: the line has no running state
    };
    const Case cases[] = {
        {StartOption::RotorControl, 1, &tracker::StartSwitches::rotorControl},
        {StartOption::CatControl, 2, &tracker::StartSwitches::catControl},
        {StartOption::AutoSelect, 3, &tracker::StartSwitches::autoSelect},
        {StartOption::MultipleSatellites, 6, &tracker::StartSwitches::multipleSatellites},
        {StartOption::Zoom2, 10, &tracker::StartSwitches::zoom2},
        {StartOption::Sun, 12, &tracker::StartSwitches::sunLine},
        {StartOption::DirectionArrows, 13, &tracker::StartSwitches::directionArrows},
        {StartOption::SubTone, 15, &tracker::StartSwitches::subTone},
        {StartOption::CountdownWithMap, 18, nullptr},
        {StartOption::VoiceAnnouncements, 19, nullptr},
        {StartOption::PhysicalMaps, 20, nullptr},
    };
    // This snapshot gives each option's start default and is compared line by line after store().
    const QStringList before = satStartLines();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        // The test reads a line of exactly "+" as on and any other text as off.
        const bool wasOn = before[c.line - 1] == "+";
        // A click on the switch label moved the running state away from the start default.
        if (c.runningSwitch)
            (session.switches.*c.runningSwitch).toggle();
        EXPECT_EQ(options.startOption(c.option), wasOn); // the dialog shows the start default
        // Setting the opposite of the start default means every listed line must change once the
        // file is stored.
        options.setStartOption(c.option, !wasOn);
        EXPECT_EQ(options.startOption(c.option), !wasOn);
        if (c.runningSwitch) {
            EXPECT_EQ((session.switches.*c.runningSwitch).current, !wasOn) << "the running state stays";
        }
    }
    // None of these setters ran an effect.
    EXPECT_TRUE(effects.isEmpty());

    // If the file was not written, the line checks below have nothing to compare, so the test
    // stops here.
    ASSERT_TRUE(options.store());
    const QStringList after = satStartLines();
    // The file keeps its 23 lines, and any line no case names must keep its text.
    ASSERT_EQ(after.size(), 23);
    for (int line = 1; line <= 23; ++line) {
        // A line counts as edited when any case names it; every case flipped its value, so the
        // line's text must differ.
        const bool edited =
            std::any_of(std::begin(cases), std::end(cases), [&](const Case &c) { return c.line == line; });
        if (edited)
            EXPECT_NE(after[line - 1], before[line - 1]) << "line " << line;
        else
            EXPECT_EQ(after[line - 1], before[line - 1]) << "line " << line;
    }
}

TEST_F(OptionsTest, AtOnceControlsSetTheSwitchAndRunTheirEffect)
{
    // The second radio is turned on first because DisabledControlsAreIgnored shows the DTR switch
    // is ignored without it; it records no effect itself.
    options.setSecondRadio(true);
    options.setLocalTime(true);
    options.setGroundTrack(true);
    // Two centre changes in a row: GreenwichOrObserver2 records "centring 1 0" and Satellite
    // records "centring 0 0".
    options.setCentre(MapCentre::GreenwichOrObserver2);
    options.setCentre(MapCentre::Satellite);
    options.setSgp8(true);
    options.setRedrawSeconds(12);
    options.setAutoTxStopSeconds(90);
    options.setDtrTogglesAntennas(true);
    // Effects arrive in call order, one per setter, each with its value as an int.
    EXPECT_EQ(effects, QStringList({"localTime 1", "groundTrack 1", "centring 1 0", "centring 0 0", "orbitModel 1",
                                    "redrawInterval 12", "autoTxStop 90", "dtrTogglesAntennas 1"}));

    const tracker::StartSwitches &s = session.switches;
    EXPECT_TRUE(s.localTime);
    EXPECT_TRUE(s.groundTrack);
    EXPECT_EQ(options.centre(), MapCentre::Satellite);
    EXPECT_EQ(session.orbitModel(), orbit::OrbitModel::Sgp8Sdp8);
    EXPECT_EQ(s.mapRedrawSeconds, 12);
    EXPECT_EQ(s.autoTxStopSeconds, 90);
    EXPECT_TRUE(s.dtrTogglesAntennas);

    ASSERT_TRUE(options.store());
    const QStringList lines = satStartLines();
    EXPECT_EQ(lines.mid(6, 3), QStringList({"-", "-", "12"}));
    EXPECT_EQ(lines[13], "+");
    EXPECT_EQ(lines[16], "+");
    EXPECT_EQ(lines.mid(20, 3), QStringList({"90", "+", "+"}));
}

TEST_F(OptionsTest, CentreChoicesMapOntoTheTwoFlags)
{
    options.setCentre(MapCentre::Observer);
    // Observer sets both flags on.
    EXPECT_TRUE(session.switches.centreFirst && session.switches.centreSecond);
    options.setCentre(MapCentre::GreenwichOrObserver2);
    EXPECT_EQ(options.centre(), MapCentre::GreenwichOrObserver2);
    options.setCentre(MapCentre::Satellite);
    // Going from Satellite, which clears both flags, back to Observer shows that both flags are
    // set again.
    options.setCentre(MapCentre::Observer);
    EXPECT_EQ(options.centre(), MapCentre::Observer);
}

TEST_F(OptionsTest, UnchangedClockOrModelRunsNoEffect)
{
    // Both effects are costly (tracking memory reset, every element set parsed again).
    options.setLocalTime(session.switches.localTime);
    // Passing the current value counts as unchanged, so no effect is recorded.
    options.setSgp8(session.switches.sgp8);
    EXPECT_TRUE(effects.isEmpty());
}

TEST_F(OptionsTest, DisabledControlsAreIgnored)
{
    options.setLocalTimeEnabled(false); // preview or MA mode
    options.setLocalTime(true);
    options.setDtrTogglesAntennas(true); // no second radio
    // Both switches stay off and no effect is recorded.
    EXPECT_FALSE(session.switches.localTime);
    EXPECT_FALSE(session.switches.dtrTogglesAntennas);
    EXPECT_TRUE(effects.isEmpty());
}

TEST_F(OptionsTest, WindowSizeIsLimitedByTheScreen)
{
    struct Case {
        int screenWidth;
        QSize workArea;
        int dotsPerInch;
        WindowSize requested;
        WindowSize taken;
    };
    // Each case gives the screen width, work area, resolution, the size requested and the size the
    // model must take instead when the request does not fit.
    const Case cases[] = {
        {1920, {1920, 1040}, 96, WindowSize::W5, WindowSize::W5},
        {1280, {1280, 800}, 96, WindowSize::W5, WindowSize::W4},  // W5 needs a screen wider than 1280
        {1280, {1280, 720}, 96, WindowSize::W4, WindowSize::W3},  // the work area is too low for W4
        {1024, {1920, 1040}, 96, WindowSize::W4, WindowSize::W3}, // the screen alone limits
        {800, {800, 600}, 96, WindowSize::W3, WindowSize::W2},
        {640, {640, 480}, 96, WindowSize::W2, WindowSize::W1},
        {1920, {1920, 1040}, 120, WindowSize::W1, WindowSize::W2}, // no W1 at 120 dots per inch
        {1920, {1920, 1040}, 96, WindowSize::W1, WindowSize::W1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.screenWidth);
        // Cleared for each case, so the case sees only the one windowSize effect it caused.
        effects.clear();
        // The resolution is set on the session before setScreen; at 120 dots per inch, a request
        // for W1 becomes W2.
        session.dotsPerInch = c.dotsPerInch;
        options.setScreen(c.screenWidth, c.workArea);
        // The size taken is returned, stored in the switches and reported once through the effect,
        // even when it equals the request.
        EXPECT_EQ(options.chooseWindowSize(c.requested), c.taken);
        EXPECT_EQ(session.switches.windowSize, c.taken);
        EXPECT_EQ(effects, QStringList({QString("windowSize %1").arg(int(c.taken))}));
        // True exactly when the request fitted; for example, W5 on a 1280-wide screen gives W4, so
        // it is false.
        EXPECT_EQ(options.windowSizeOffered(c.requested), c.requested == c.taken);
    }
}

TEST_F(OptionsTest, TxStopSecondsAndLabel)
{
    struct Case {
        int entered;
        int kept;
        const char *label;
        bool red;
    };
    // Entered seconds are kept within 0 to 180: -5 keeps 0, 500 keeps 180, and 0 or less shows a
    // red "DISABLED!" label.
    const Case cases[] = {
        {-5, 0, "DISABLED!", true}, {0, 0, "DISABLED!", true}, {1, 1, "after (sec):", false},
        {180, 180, "after (sec):", false}, {500, 180, "after (sec):", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entered);
        options.setAutoTxStopSeconds(c.entered);
        EXPECT_EQ(session.switches.autoTxStopSeconds, c.kept);
        // The label follows the value that was kept, not the value that was entered.
        EXPECT_EQ(options.txStopLabel().text, c.label);
        EXPECT_EQ(options.txStopLabel().warning, c.red);
    }
}

TEST_F(OptionsTest, RedrawIntervalNeverDropsBelowOneSecond)
{
    // Zero is raised to one second, and the effect carries the raised value.
    options.setRedrawSeconds(0);
    EXPECT_EQ(session.switches.mapRedrawSeconds, 1);
    EXPECT_EQ(effects, QStringList({"redrawInterval 1"}));
}

TEST_F(OptionsTest, StoreFailureIsReportedWithTheFile)
{
    // A subfolder that was never created makes the write fail.
    session.folders.dataFolder = dir.path() + "/missing/";
    EXPECT_FALSE(options.store());
    // There is exactly one error dialog, and its text begins with the full path of the file.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::DialogKind::Error);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Error while writing file " + dir.path() + "/missing/SatStart.SQF!"))
        << dialogs.shown[0].text.toStdString();
}
