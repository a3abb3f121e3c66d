// Program.SQF and Auxiliary.SQF as the menus see them, and the manual's fallback.

#include "platform/SettingsFile.h"
#include "trackerapp/MenuFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using trackerapp::MenuEntry;

namespace {

// Collects the menu captions in entry order for easy list comparison.
QStringList captions(const std::vector<MenuEntry> &entries)
{
    QStringList result;
    for (const MenuEntry &e : entries)
        result << e.caption;
    return result;
}

} // namespace

TEST(MenuFiles, ProgramMenuShowsTheFirstTenProgramsAndSkipsComments)
{
    QTemporaryDir data;
    QStringList lines{"; my programs"};
    for (int k = 1; k <= 12; ++k)
        lines << QString("/opt/radio/tool%1").arg(k);
    // Inserted after the comment, tool1 and tool2, so Logger comes third among the entries. Its
    // backslashes must become slashes and its caption is just the file name.
    lines.insert(3, "C:\\Ham\\Logger"); // a line brought along from another system
    platform::SettingsWriter(data.path() + "/Program.SQF").list(lines).commit();

    const std::vector<MenuEntry> entries = trackerapp::readProgramEntries(data.path());
    // Thirteen program lines are present, but only ten entries are taken.
    ASSERT_EQ(entries.size(), 10u);
    EXPECT_EQ(captions(entries).mid(0, 4), QStringList({"tool1", "tool2", "Logger", "tool3"}));
    EXPECT_EQ(entries[0].path, "/opt/radio/tool1");
    EXPECT_EQ(entries[2].path, "C:/Ham/Logger");
}

TEST(MenuFiles, AuxiliaryFilesLieInTheDataFolderExceptAmsatNames)
{
    QTemporaryDir data;
    QStringList lines{"Doppler.SQF", "AmsatNames.txt", "/home/op/notes.txt"};
    for (int k = 0; k < 10; ++k)
        lines << QString("extra%1.txt").arg(k);
    platform::SettingsWriter(data.path() + "/Auxiliary.SQF").list(lines).commit();

    // Relative names resolve against the data folder, except AmsatNames.txt, which resolves
    // against the program root; absolute paths are kept as they are. The limit of 11 cuts the 13
    // lines.
    const std::vector<MenuEntry> entries = trackerapp::readAuxiliaryFiles(data.path(), "/root/Velkora", 11);
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries[0].path, data.path() + "/Doppler.SQF");
    EXPECT_EQ(entries[1].path, "/root/Velkora/AmsatNames.txt");
    EXPECT_EQ(entries[2].path, "/home/op/notes.txt");
    EXPECT_EQ(entries[2].caption, "notes.txt");
    EXPECT_EQ(trackerapp::auxiliaryWorkingFolder("AmsatNames.txt", data.path(), "/root/Velkora"), "/root/Velkora");
}

TEST(MenuFiles, MissingFileIsAnError)
{
    QTemporaryDir data;
    // Both readers must throw when their settings file is missing.
    EXPECT_THROW(trackerapp::readProgramEntries(data.path()), platform::SettingsError);
    EXPECT_THROW(trackerapp::readAuxiliaryFiles(data.path(), data.path(), 11), platform::SettingsError);
}

TEST(MenuFiles, ManualFallsBackToTheDocOnlyWhenTheHtmIsMissing)
{
    QTemporaryDir docs;
    // With neither file present, the htm path is still returned.
    EXPECT_EQ(trackerapp::manualPath(docs.path()), docs.path() + "/Manual.htm");
    QFile(docs.path() + "/Manual.doc").open(QIODevice::WriteOnly);
    // The doc file is used only while the htm file is missing; once the htm exists, it wins again.
    EXPECT_EQ(trackerapp::manualPath(docs.path()), docs.path() + "/Manual.doc");
    QFile(docs.path() + "/Manual.htm").open(QIODevice::WriteOnly);
    EXPECT_EQ(trackerapp::manualPath(docs.path()), docs.path() + "/Manual.htm");
}
