/*
 * Checks that start switches, advanced options and station settings read and write their files
 * line by line, and that shutdown runs its hooks in a fixed order. A switch has a current state,
 * which clicks change, and a start default, which is what gets written; rereading keeps the
 * current state. Shutdown runs after a full start with recording hooks. It must write the window
 * position only on a menu quit outside a configuration change.
 */
#include "StartupFixture.h"

#include "tracker/Shutdown.h"

using namespace velkora;
using testsupport::StartupFixture;

TEST_F(StartupFixture, SwitchClicksChangeOnlyTheCurrentStateAndTheFileKeepsTheDefault)
{
    installDefaults(roamingRoot());
    auto switches = tracker::StartSwitches::read(roamingRoot());
    const bool rotorDefault = switches.rotorControl.startDefault;
    switches.rotorControl.toggle();
    switches.sunLine.setStartDefault(!switches.sunLine.startDefault);
    switches.windowSize = tracker::WindowSize::W4;
    switches.autoTxStopSeconds = 120;
    switches.write(roamingRoot());

    const QStringList lines = platform::readLines(roamingRoot() + "SatStart.SQF");
    ASSERT_EQ(lines.size(), 23);
    EXPECT_EQ(lines[0], rotorDefault ? "+" : "-");
    EXPECT_EQ(lines[4], "A");
    EXPECT_EQ(lines[11], switches.sunLine.startDefault ? "+" : "-");
    EXPECT_EQ(lines[20], "120");

    // Reading again during the first showing keeps the clicked state.
    switches.reread(roamingRoot());
    EXPECT_NE(switches.rotorControl.current, switches.rotorControl.startDefault);
}

TEST_F(StartupFixture, WindowSizeW1BecomesW2At120Dpi)
{
    installDefaults(roamingRoot());
    setLine(roamingRoot() + "SatStart.SQF", 5, "-");
    ASSERT_TRUE(start(120));
    EXPECT_EQ(session.switches.effectiveWindowSize(120), tracker::WindowSize::W2);
    EXPECT_EQ(session.switches.effectiveWindowSize(96), tracker::WindowSize::W1);
    setLine(roamingRoot() + "SatStart.SQF", 5, "+");
    EXPECT_EQ(tracker::StartSwitches::read(roamingRoot()).effectiveWindowSize(120), tracker::WindowSize::W3);
}

TEST_F(StartupFixture, ShortDivOptionsCountMissingLinesAsNeither)
{
    installDefaults(roamingRoot());
    // A file of only two lines; options whose lines are absent read as false.
    writeFile(roamingRoot() + "DivOptions.SQF", "-\r\n-\r\n");
    const auto options = tracker::AdvancedOptions::read(roamingRoot());
    EXPECT_TRUE(options.noSatelliteLineBelowHorizon);
    EXPECT_FALSE(options.subtractConverterOffsets);
    EXPECT_FALSE(options.receiveOnlyCat);
}

TEST_F(StartupFixture, StationFileKeepsItsOptionalLineAndUtcOffset)
{
    installDefaults(roamingRoot());
    setLine(roamingRoot() + "SatIni.SQF", 13, "AUTO");
    auto station = tracker::StationSettings::read(roamingRoot());
    EXPECT_TRUE(station.utcOffsetIsAuto());
    EXPECT_DOUBLE_EQ(station.utcOffsetHours(1.0), 1.0);
    // The delivered file has no last element file; once one is written, the file has 15 lines.
    EXPECT_FALSE(station.lastElementFile.has_value());

    station.utcOffset = "-5";
    station.lastElementFile = "/home/op/keps/nasa.all";
    station.write(roamingRoot());
    const auto again = tracker::StationSettings::read(roamingRoot());
    EXPECT_DOUBLE_EQ(again.utcOffsetHours(1.0), -5.0);
    EXPECT_EQ(again.lastElementFile.value_or(""), "/home/op/keps/nasa.all");
    EXPECT_EQ(platform::readLines(roamingRoot() + "SatIni.SQF").size(), 15);

    // 16, a word and an empty line all make reading throw; an empty line is not taken as AUTO or
    // as zero.
    for (const char *bad : {"16", "two", ""}) {
        setLine(roamingRoot() + "SatIni.SQF", 13, bad);
        EXPECT_THROW(tracker::StationSettings::read(roamingRoot()), platform::SettingsError) << bad;
    }
}

TEST_F(StartupFixture, ShutdownRunsItsStepsInOrderAndStoresThePositionOnlyOnQuit)
{
    // A menu quit stores the position. Closing the window does not, and neither does a menu quit
    // during a configuration change.
    struct Case {
        tracker::QuitPath path;
        bool changingConfiguration;
        bool stores;
    } cases[] = {{tracker::QuitPath::QuitMenu, false, true},
                 {tracker::QuitPath::WindowClose, false, false},
                 {tracker::QuitPath::QuitMenu, true, false}};
    for (const Case &c : cases) {
        QDir(roamingRoot()).removeRecursively();
        session = {};
        ASSERT_TRUE(start());
        session.windowPosition.top = 123;
        session.windowPosition.left = 45;
        QStringList steps;
        tracker::ShutdownHooks hooks;
        hooks.releaseRadio2 = [&] { steps << "radio 2"; };
        hooks.subToneOff = [&] { steps << "tone off"; };
        // The close-down hook is told which way the program is being quit.
        hooks.radioCloseDown = [&](tracker::QuitPath p) {
            steps << (p == tracker::QuitPath::WindowClose ? "close-down (window)" : "close-down (quit)");
        };
        hooks.catOff = [&] { steps << "CAT off"; };
        hooks.closeCatLink = [&](tracker::TrackerSession &) { steps << "CAT link"; };
        hooks.closeRotorLink = [&](tracker::TrackerSession &) { steps << "rotor link"; };

        tracker::runShutdown(session, c.path, c.changingConfiguration, hooks);
        const QString closeDown = c.path == tracker::QuitPath::WindowClose ? "close-down (window)" : "close-down (quit)";
        EXPECT_EQ(steps, QStringList({"radio 2", "tone off", closeDown, "CAT off", "CAT link", "rotor link"}));
        const QStringList pos = platform::readLines(roamingRoot() + "SatPos.SQF");
        // value() gives an empty string for an absent line, so a short file counts as not stored
        // instead of failing on an index.
        EXPECT_EQ(pos.value(0) == "123" && pos.value(1) == "45", c.stores);
        // SatPos.SQF has four lines whether or not the position was stored.
        EXPECT_EQ(pos.size(), 4);
        EXPECT_EQ(session.state, tracker::SessionState::Ended);
    }
}

TEST_F(StartupFixture, SecondInstanceShutdownKeepsServersOff)
{
    installDefaults(roamingRoot());
    setLine(roamingRoot() + "DivOptions.SQF", 1, "-");
    setLine(roamingRoot() + "SatStart.SQF", 4, "+");
    platform::InstanceLock running("Velkora");
    ASSERT_TRUE(start());
    // Starts true, so the check fails if closeRotorLink never runs.
    bool rotorServerSeenOn = true;
    tracker::ShutdownHooks hooks;
    hooks.closeRotorLink = [&](tracker::TrackerSession &s) { rotorServerSeenOn = s.switches.useRotorServer.effective; };
    tracker::runShutdown(session, tracker::QuitPath::QuitMenu, false, hooks);
    EXPECT_FALSE(rotorServerSeenOn);
}
