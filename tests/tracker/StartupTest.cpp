/*
 * Runs tracker start-up against temporary folders and checks where settings are read from, the
 * order of the start-up hooks, and how start-up ends on a missing, unreadable or impossible file.
 * Each test edits the installed default files before start, then inspects the session, the
 * recorded dialogs and the list of hook calls. Instance checks use an InstanceLock held by the
 * test process, and the recorder's queued answers give the user's reply to any question.
 */
#include "StartupFixture.h"

#include "platform/InstanceLock.h"
#include "tracker/StartupMessages.h"

using namespace velkora;
using testsupport::StartupFixture;
using tracker::SessionState;

TEST_F(StartupFixture, FirstStartInstallsTheDefaultsAndRunsInOrder)
{
    // Prints the recorded dialog texts if start fails, since a failed start shows its reason
    // there.
    ASSERT_TRUE(start()) << dialogs.texts().join("\n").toStdString();
    EXPECT_TRUE(session.folders.installedDefaults);
    EXPECT_EQ(session.folders.settingsRoot, roamingRoot());
    // On a first start the defaults are installed in the roaming root, which then serves as both
    // the settings root and the data folder.
    EXPECT_EQ(session.folders.dataFolder, roamingRoot());
    EXPECT_TRUE(QFile::exists(roamingRoot() + "SatIni.SQF"));
    EXPECT_EQ(session.state, SessionState::Running);
    EXPECT_EQ(session.currentGroup, "Standard");
    EXPECT_EQ(session.windowTitle(), "Velkora [Standard]");
    EXPECT_EQ(session.century, 2000);
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("\n").toStdString();
    const QString source = roamingRoot() + "Kepler/amateur.txt";
    // The hooks run in this fixed order; the element hook gets the full path of the Standard
    // group's source file.
    EXPECT_EQ(calls, QStringList({"radio ports", "servers", "elements " + source, "tracking list", "tick"}));
    // radio1Port() gives 0 here; the second-instance test gives 0 too, although its stored port is
    // 3.
    EXPECT_EQ(session.radio1Port(), 0);
}

TEST_F(StartupFixture, LocalFolderServesWhenRoamingHasNone)
{
    // Defaults exist only under the data home, so start-up uses that folder, installs nothing and
    // never creates the roaming folder.
    installDefaults(xdg.dataHome() + "/Velkora");
    ASSERT_TRUE(start());
    EXPECT_FALSE(session.folders.installedDefaults);
    EXPECT_EQ(session.folders.settingsRoot, xdg.dataHome() + "/Velkora/");
    EXPECT_FALSE(QFileInfo::exists(roamingRoot()));
}

TEST_F(StartupFixture, ConfigurationThreeReadsFromCfgIII)
{
    installDefaults(roamingRoot());
    installDefaults(roamingRoot() + "CfgIII");
    // The first line names the configuration folder in backslash form and the second gives the
    // index; index 2 is configuration III.
    writeFile(roamingRoot() + "Config.SQF", "\\Velkora\\CfgIII\\\r\n2\r\n");
    setLine(roamingRoot() + "CfgIII/SatIni.SQF", 4, "-33.5");
    ASSERT_TRUE(start());
    EXPECT_EQ(session.folders.configuration.index, 2);
    EXPECT_EQ(session.folders.configuration.romanNumeral(), "III ");
    EXPECT_EQ(session.folders.dataFolder, roamingRoot() + "CfgIII/");
    EXPECT_DOUBLE_EQ(session.station.latitude, -33.5);
    // Configuration 3's sources come from its own list in the settings root.
    EXPECT_EQ(session.folders.settingsRoot, roamingRoot());
}

TEST_F(StartupFixture, UnusableConfigFileFallsBackToConfigurationOne)
{
    // Three unusable contents: no file at all, a folder path that climbs out with "..", and junk
    // with index 9.
    for (const QByteArray &content : {QByteArray(), QByteArray("/Velkora/../../etc/\r\n2\r\n"),
                                      QByteArray("garbage\r\n9\r\n")}) {
        installDefaults(roamingRoot());
        // A null QByteArray marks the no-file case; an empty non-null one would be written as an
        // empty file.
        if (content.isNull())
            QFile::remove(roamingRoot() + "Config.SQF");
        else
            writeFile(roamingRoot() + "Config.SQF", content);
        EXPECT_EQ(tracker::Configuration::read(roamingRoot()).index, 0);
    }
}

TEST_F(StartupFixture, MissingOrDamagedFileEndsStartupNamingIt)
{
    struct Case {
        QString path;       // below the settings root
        QString content;    // empty: a file that cannot be read
        int line;
        QString shownName;
        QString reason = {}; // what the message must say about the file, besides its name
    } cases[] = {
        {"Flip.SQF", "", 0, "Flip.SQF"},
        {"Radio2/TRX_Semi.SQF", "", 0, "TRX_Semi.SQF"},
        {"AmsatNames.txt", "", 0, "AmsatNames.txt"},
        {"SatIni.SQF", "forty-eight", 4, "SatIni.SQF", "line 4: \"forty-eight\" is not a number"},
        {"SatIni.SQF", "UTC+1", 13, "SatIni.SQF", "line 13"},
        // A station off the globe is as impossible as one without a number.
        {"SatIni.SQF", "95", 4, "SatIni.SQF", "line 4: the latitude 95 is outside -90..90"},
        {"SatIni.SQF", "-90.5", 4, "SatIni.SQF", "line 4"},
        {"SatIni.SQF", "500", 3, "SatIni.SQF", "line 3: the longitude 500 is outside -180..180"},
        {"SatIni.SQF", "abc", 1, "SatIni.SQF", "line 1: the altitude \"abc\" is not a number of metres"},
        {"Doppler.SQF", "", 0, "Doppler.SQF"},
        {"Standard.Sat", "", 0, "Standard.Sat"},
        {"SatSources.SQF", "", 0, "SatSources.SQF"},
        {"KorrMod.SQF", "", 0, "KorrMod.SQF"},
    };
    // Each case starts from a fresh copy of the defaults and a cleared recorder, call list and
    // session, so the one damaged file is the only fault.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QDir(roamingRoot()).removeRecursively();
        installDefaults(roamingRoot());
        // Empty content selects the unreadable-file case instead of writing an empty line.
        if (c.content.isEmpty())
            makeUnreadable(roamingRoot() + c.path);
        else
            setLine(roamingRoot() + c.path, c.line, c.content);
        dialogs.shown.clear();
        calls.clear();
        session = {};
        // Start must fail with exactly one dialog in the fixed error form, which names only the
        // file's base name. It must end the session and never reach the tick hook.
        EXPECT_FALSE(start());
        ASSERT_EQ(dialogs.shown.size(), 1u);
        const QString &text = dialogs.shown[0].text;
        EXPECT_TRUE(text.startsWith("Error while loading file " + c.shownName + "!\n")) << text.toStdString();
        EXPECT_TRUE(text.endsWith("\nThe program will be closed!")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.reason)) << text.toStdString();
        EXPECT_EQ(session.state, SessionState::Ended);
        EXPECT_FALSE(calls.contains("tick"));
    }
}

TEST_F(StartupFixture, UnreadableStartSwitchesGiveTheirOwnMessage)
{
    installDefaults(roamingRoot());
    setLine(roamingRoot() + "SatStart.SQF", 9, "often");
    EXPECT_FALSE(start());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const QString &text = dialogs.shown[0].text;
    // Unlike the general form, this message has no exclamation mark and gives the full path on its
    // own line, before the line number.
    EXPECT_TRUE(text.startsWith("Error while loading file SatStart.SQF\n" + roamingRoot() + "SatStart.SQF\nline 9: "))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\"often\"")) << text.toStdString();
}

TEST_F(StartupFixture, UnreadableDivOptionsStopsBeforeAnyWindow)
{
    installDefaults(roamingRoot());
    makeUnreadable(roamingRoot() + "DivOptions.SQF");
    startup = std::make_unique<tracker::Startup>(session, dialogs, hooks);
    // Only the first stage runs; its failure alone must produce the one dialog.
    EXPECT_FALSE(startup->beforeWindow(xdg.root(), testsupport::kDefaultSettings, xdg.root(), 2026));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("DivOptions.SQF"));
}

TEST_F(StartupFixture, SecondInstanceRunsWithoutPortsAndServers)
{
    installDefaults(roamingRoot());
    setLine(roamingRoot() + "DivOptions.SQF", 1, "-");
    setLine(roamingRoot() + "SatIni.SQF", 5, "3");
    setLine(roamingRoot() + "SatStart.SQF", 4, "+");
    setLine(roamingRoot() + "SatStart.SQF", 11, "+");
    platform::InstanceLock running("Velkora");
    ASSERT_TRUE(running.isHeld());

    // The recorder answers Yes to the second-instance question.
    dialogs.answers = {platform::DialogAnswer::Yes};
    ASSERT_TRUE(start());
    EXPECT_EQ(dialogs.texts(), QStringList{tracker::messages::secondInstanceQuestion()});
    EXPECT_TRUE(session.secondInstance);
    EXPECT_EQ(session.radio1Port(), 0);
    EXPECT_EQ(session.station.radio1Port, 3);
    EXPECT_FALSE(session.switches.useRotorServer.effective);
    EXPECT_FALSE(session.switches.catThroughServer.effective);
    // The files keep their values.
    session.switches.write(session.folders.dataFolder);
    const QStringList lines = platform::readLines(roamingRoot() + "SatStart.SQF");
    EXPECT_EQ(lines[3], "+");
    EXPECT_EQ(lines[10], "+");
}

TEST_F(StartupFixture, InstanceChecksRefuseOrAreSkipped)
{
    installDefaults(roamingRoot());
    setLine(roamingRoot() + "DivOptions.SQF", 1, "-");
    {
        // With another Velkora instance held and the answer No, start-up ends.
        platform::InstanceLock running("Velkora");
        dialogs.answers = {platform::DialogAnswer::No};
        EXPECT_FALSE(start());
        EXPECT_EQ(session.state, SessionState::Ended);
    }
    {
        // A held Morvane lock refuses the start with its own message and asks nothing.
        platform::InstanceLock morvane("Morvane");
        dialogs.shown.clear();
        session = {};
        EXPECT_FALSE(start());
        EXPECT_EQ(dialogs.texts(), QStringList{tracker::messages::morvaneRunning()});
    }
    {
        platform::InstanceLock morvane("Morvane");
        setLine(roamingRoot() + "DivOptions.SQF", 1, "+");
        dialogs.shown.clear();
        session = {};
        EXPECT_TRUE(start());
        EXPECT_TRUE(dialogs.shown.empty());
    }
}

TEST_F(StartupFixture, MissingSourceFileWarnsAndStaysIdle)
{
    installDefaults(roamingRoot());
    makeUnreadable(roamingRoot() + "Kepler/amateur.txt");
    // The pick hook returns an empty path. Start still succeeds, but the session stays Idle, with
    // pick as the last hook call.
    hooks.pickSourceFile = [this](tracker::TrackerSession &) {
        calls << "pick";
        return QString();
    };
    EXPECT_TRUE(start());
    EXPECT_EQ(dialogs.texts(), QStringList{tracker::messages::sourceFileMissing("Standard")});
    EXPECT_EQ(session.state, SessionState::Idle);
    EXPECT_EQ(calls.last(), "pick");
}
