/*
 * Tests ConfigurationChoice, which records the chosen configuration in Config.SQF under the
 * settings root, then asks a starter callback to run tessaly from the program folder and, once
 * that starts, calls the quit callback. The fixture logs both callbacks in calls and every dialog
 * in a recorder, so each test checks the file, the calls and the dialogs together.
 */
#include "platform/SettingsFile.h"
#include "setup/ConfigurationChoice.h"
#include "support/DialogRecorder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;

class ConfigurationChoiceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    tracker::TrackerFolders folders;
    testsupport::DialogRecorder dialogs;
    QStringList calls;
    bool starterStarts = true;
    // The lambdas read starterStarts only when called, so a test can change it after construction;
    // choice is declared after the members it is given, so they already exist when it is built.
    setup::ConfigurationChoice choice{folders, dialogs, {[this](const QString &program, const QString &folder) {
                                                              calls << "start " + program + " in " + folder;
                                                              return starterStarts;
                                                          },
                                                          [this] { calls << "quit"; }}};

    ConfigurationChoiceTest()
    {
        folders.programFolder = dir.path() + "/bin/";
        folders.settingsRoot = dir.path() + "/Velkora/";
        // The settings root exists by default so the write succeeds; the write-failure test
        // removes it to make the write fail.
        QDir().mkpath(folders.settingsRoot);
        folders.configuration.index = 1;
    }

    QString configPath() const { return folders.settingsRoot + "Config.SQF"; }
};

TEST_F(ConfigurationChoiceTest, ChoosingWritesConfigStartsTheStarterAndQuits)
{
    EXPECT_EQ(choice.active(), 1);
    EXPECT_TRUE(choice.choose(2));
    // Index 2 is written as the folder /Velkora/CfgIII/ followed by the index itself, one per
    // line.
    EXPECT_EQ(platform::readLines(configPath()), QStringList({"/Velkora/CfgIII/", "2"}));
    const QString bin = dir.path() + "/bin/";
    EXPECT_EQ(calls, QStringList({"start " + bin + "tessaly in " + bin, "quit"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(ConfigurationChoiceTest, WriteFailureIsReportedAndNothingStarts)
{
    QDir(folders.settingsRoot).removeRecursively();
    EXPECT_FALSE(choice.choose(3));
    EXPECT_TRUE(calls.isEmpty());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("Error while writing file " + configPath() + "!"))
        << dialogs.shown[0].text.toStdString();
}

TEST_F(ConfigurationChoiceTest, StarterThatDoesNotStartKeepsTheTrackerRunning)
{
    starterStarts = false;
    EXPECT_FALSE(choice.choose(0));
    EXPECT_EQ(calls.size(), 1); // started, but no quit
    EXPECT_TRUE(calls[0].startsWith("start "));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.shown[0].text.contains("could not be started"));
    // The choice is kept for the next start.
    EXPECT_EQ(platform::readLines(configPath()), QStringList({"/Velkora/", "0"}));
}

TEST_F(ConfigurationChoiceTest, IndexOutsideTheFourDoesNothing)
{
    EXPECT_FALSE(choice.choose(4));
    EXPECT_FALSE(choice.choose(-1));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(QFile::exists(configPath()));
}
