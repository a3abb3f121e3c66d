/*
 * Tests of GroupChooser's group handling: choosing with OK or Edit, cancelling, adding and
 * removing groups, and the group and source lists this leaves on disk. The fixture starts with
 * three groups whose sources sit by position in SatSources.SQF; the source for Cubes lies in a
 * folder that does not exist. opened() makes a chooser on a highlighted position and logs each
 * activation as "group file". Each choice that fails must bring back Standard with its source and
 * stored selection, which is checked through the recorded dialogs, the scripted file dialog and
 * the files read back.
 */
#include "CatalogueFixture.h"

#include "catalogue/GroupChooser.h"
#include "catalogue/SourceFiles.h"

namespace velkora::catalogue::test {
namespace {

using Choice = GroupChooser::Choice;
using Outcome = GroupChooser::Outcome;

class GroupChooserTest : public CatalogueFixture {
protected:
    GroupChooserTest()
    {
        // Group names and source paths are paired by position, so Cubes's source is the third
        // line, /nowhere/cubes.txt.
        writeLines("SatFiles.SQF", {"Standard", "Weather", "Cubes"});
        writeLines("SatSources.SQF", {"Kepler/amateur.txt", "Kepler/weather.txt", "/nowhere/cubes.txt"});
        // Seven names are stored, but amateur.txt holds only A1 to A3, so the loaded selection
        // keeps just those three.
        writeLines("Standard.Sat", {"A1", "+", "A2", "-", "A3", "+", "A4", "+", "A5", "+", "A6", "-", "A7", "+"});
        writeLines("Weather.Sat", {"NOAA 19", "+", "METEOR", "-"});
        writeLines("Cubes.Sat", {"CUBE", "+"});
        write("Kepler/amateur.txt", elementFile({"A1", "A2", "A3"}));
        write("Kepler/weather.txt", elementFile({"METEOR", "NOAA 19", "NOAA 18"}));
        // cubes.txt exists in Kepler, yet Cubes still lacks a source until one is picked, because
        // its listed path is elsewhere.
        write("Kepler/cubes.txt", elementFile({"CUBE"}));
        // The mask reappears as the second filter of the file dialog, "Kepler Files (*.txt)".
        selection.setFileMask("*.txt");
        selection.start("Standard", path("Kepler/amateur.txt"));
    }

    // The group dialog opened on the group at that position.
    GroupChooser opened(int position)
    {
        GroupChooser chooser(folders, selection, dialogs, fileDialog,
                             {[this](const QString &group, const QString &source) {
                                 activated << group + " " + QFileInfo(source).fileName();
                             }});
        EXPECT_TRUE(chooser.open());
        chooser.highlight(position);
        return chooser;
    }

    // Standard is current again, with its file and its stored selection.
    void expectStandardRestored(const GroupChooser &chooser)
    {
        EXPECT_EQ(selection.group(), "Standard");
        EXPECT_EQ(selection.sourceFile(), path("Kepler/amateur.txt"));
        EXPECT_EQ(entries(selection.selected()), QStringList({"A1+", "A2-", "A3+"}));
        EXPECT_EQ(chooser.highlighted(), 0);
        EXPECT_TRUE(activated.isEmpty());
        // The selection's OK is disabled while the chooser is open, so seeing it enabled shows the
        // chooser closed.
        EXPECT_TRUE(selection.okEnabled());  // the dialog closed
    }

    SatelliteSelection selection = makeSelection();
    QStringList activated;
};

TEST_F(GroupChooserTest, OkMakesGroupActiveWithItsSource)
{
    GroupChooser chooser = opened(1);
    // While the chooser is open, the selection's OK is disabled.
    EXPECT_FALSE(selection.okEnabled());
    EXPECT_EQ(chooser.choose(Choice::Ok), Outcome::Closed);
    EXPECT_FALSE(chooser.isOpen());
    EXPECT_EQ(activated, QStringList({"Weather weather.txt"}));
    EXPECT_EQ(selection.acceptedGroup(), "Weather");
    EXPECT_EQ(entries(selection.selected()), QStringList({"NOAA 19+", "METEOR-"}));
    // The path text shows the folder of the new source, with a trailing slash.
    EXPECT_EQ(selection.pathText(), "Path: " + path("Kepler/"));
    EXPECT_TRUE(selection.chosenText().isEmpty());
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(GroupChooserTest, EditKeepsSelectionOpenWithChosenGroup)
{
    GroupChooser chooser = opened(1);
    // Edit activates the group as OK does, but leaves the selection dialog open and names the
    // chosen group.
    EXPECT_EQ(chooser.choose(Choice::Edit), Outcome::EditSelection);
    EXPECT_EQ(selection.chosenText(), "Chosen: [Weather]");
    EXPECT_EQ(activated, QStringList({"Weather weather.txt"}));
}

TEST_F(GroupChooserTest, MissingListFileLeavesGroupUnchanged)
{
    // Without Weather.Sat the choice stops after one message, before any source is looked for or
    // asked.
    QFile::remove(path("Weather.Sat"));
    GroupChooser chooser = opened(1);
    EXPECT_EQ(chooser.choose(Choice::Ok), Outcome::Closed);
    EXPECT_EQ(dialogs.texts(), QStringList({"File Weather.Sat not found!"}));
    EXPECT_EQ(fileDialog.calls, 0);
    EXPECT_EQ(selection.group(), "Standard");
    EXPECT_FALSE(chooser.isOpen());
}

TEST_F(GroupChooserTest, MissingSourceWithCancelledFileDialogRestoresPreviousGroup)
{
    // Position 2 is Cubes; its source is missing, so a warning comes first and then the file
    // dialog, which the empty scripted answer cancels.
    GroupChooser chooser = opened(2);
    EXPECT_EQ(chooser.choose(Choice::Ok), Outcome::Closed);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].kind, platform::DialogKind::Warning);
    EXPECT_EQ(dialogs.shown[0].text,
              "No source file was found for group Cubes.\n"
              "Please select a source file for this group after the 'OK'.\n\n"
              "IMPORTANT: In order to store the filename for later starts\n"
              "open the menu 'Satellites' and click the 'OK' button.");
    EXPECT_EQ(fileDialog.calls, 1);
    // The start folder falls back to the data folder because the source's own folder does not
    // exist.
    EXPECT_EQ(fileDialog.askedFolder, folders.dataFolder);  // /nowhere/ does not exist
    ASSERT_EQ(fileDialog.askedFilters.size(), 2u);
    EXPECT_EQ(fileDialog.askedFilters[0].caption, "All Files (*.*)");
    EXPECT_EQ(fileDialog.askedFilters[0].mask, "*.*");
    EXPECT_EQ(fileDialog.askedFilters[1].caption, "Kepler Files (*.txt)");
    EXPECT_EQ(fileDialog.askedFilters[1].mask, "*.txt");
    expectStandardRestored(chooser);
}

TEST_F(GroupChooserTest, MissingSourceReplacedByPickedFile)
{
    // The missing source now lies in the existing Kepler folder, so the file dialog starts there.
    writeLines("SatSources.SQF", {"Kepler/amateur.txt", "Kepler/weather.txt", "Kepler/gone.txt"});
    fileDialog.answer = path("Kepler/cubes.txt");
    GroupChooser chooser = opened(2);
    chooser.choose(Choice::Ok);
    EXPECT_EQ(fileDialog.askedFolder, path("Kepler/"));
    EXPECT_EQ(activated, QStringList({"Cubes cubes.txt"}));
    // Stored only by the selection dialog's "OK".
    EXPECT_EQ(lines("SatSources.SQF")[2], "Kepler/gone.txt");
    ASSERT_TRUE(selection.accept());
    EXPECT_EQ(lines("SatSources.SQF")[2], "Kepler/cubes.txt");
}

TEST_F(GroupChooserTest, PickedFileThatCannotBeOpenedRestores)
{
    // The answer names a file that does not exist, so opening it fails and the previous group
    // returns.
    fileDialog.answer = path("Kepler/typo.txt");
    GroupChooser chooser = opened(2);
    chooser.choose(Choice::Ok);
    EXPECT_EQ(dialogs.texts().last(),
              "The file was not found,\nplease, check the filename\nand call the menu File|Open.\n");
    expectStandardRestored(chooser);
}

TEST_F(GroupChooserTest, SourceWithoutTheGroupsSatellites)
{
    // The new weather.txt holds neither NOAA 19 nor METEOR, so OK on Weather finds no data for the
    // group.
    write("Kepler/weather.txt", elementFile({"NOAA 18"}));
    GroupChooser ok = opened(1);
    ok.choose(Choice::Ok);
    EXPECT_EQ(dialogs.texts(), QStringList({"No data in source file\n for chosen satellite!"}));
    expectStandardRestored(ok);

    // "Edit" stays on the group so that satellites can be picked for it.
    GroupChooser edit = opened(1);
    // Edit keeps Weather current even without data, while the accepted group stays Standard and
    // nothing is activated.
    EXPECT_EQ(edit.choose(Choice::Edit), Outcome::EditSelection);
    EXPECT_EQ(selection.group(), "Weather");
    EXPECT_EQ(selection.acceptedGroup(), "Standard");
    EXPECT_TRUE(activated.isEmpty());
    // Adds the first available satellite, NOAA 18; accepting writes it to Weather.Sat as shown and
    // makes Weather the accepted group.
    selection.add(0);
    ASSERT_TRUE(selection.accept());
    EXPECT_EQ(selection.acceptedGroup(), "Weather");
    EXPECT_EQ(lines("Weather.Sat"), QStringList({"NOAA 18", "+"}));
}

TEST_F(GroupChooserTest, CancelRestoresGroupSourceAndPosition)
{
    GroupChooser chooser = opened(1);
    // Moving the highlight before cancelling must not stick: the highlight returns to Standard's
    // position 0.
    chooser.highlight(2);
    chooser.cancel();
    expectStandardRestored(chooser);
    EXPECT_FALSE(chooser.isOpen());
}

TEST_F(GroupChooserTest, NewGroupAfterThreeNames)
{
    GroupChooser chooser = opened(0);
    // The new name goes after the three listed; the source list is padded to kSourceLines lines,
    // with Kepler/nasa.all in the new group's place.
    ASSERT_TRUE(chooser.addGroup("Moon"));
    EXPECT_EQ(lines("SatFiles.SQF"), QStringList({"Standard", "Weather", "Cubes", "Moon"}));
    EXPECT_EQ(chooser.names().last(), "Moon");
    const QStringList sources = lines("SatSources.SQF");
    EXPECT_EQ(sources.size(), kSourceLines);
    EXPECT_EQ(sources.mid(0, 5), QStringList({"Kepler/amateur.txt", "Kepler/weather.txt", "/nowhere/cubes.txt",
                                               "Kepler/nasa.all", ""}));
    // Moon.Sat receives the first twelve lines of Standard.Sat, which are six name and flag pairs.
    EXPECT_EQ(lines("Moon.Sat"), lines("Standard.Sat").mid(0, 12));
    EXPECT_EQ(resolveSource(folders, 3), path("Kepler/nasa.all"));
}

TEST_F(GroupChooserTest, NewGroupGoesBeforeCommentsAndPushesSourcesDown)
{
    // Lines starting with ";" follow the group names and are not groups.
    writeLines("SatFiles.SQF", {"Standard", "Weather", "; groups end here", "; more"});
    writeLines("SatSources.SQF", {"Kepler/amateur.txt", "Kepler/weather.txt", "C:\\old\\left.txt"});
    GroupChooser chooser = opened(0);
    // The name is trimmed to "Moon" and put before the comments; its source goes in at position 2
    // and pushes the old third line down one.
    ASSERT_TRUE(chooser.addGroup("  Moon "));
    EXPECT_EQ(lines("SatFiles.SQF"), QStringList({"Standard", "Weather", "Moon", "; groups end here", "; more"}));
    EXPECT_EQ(lines("SatSources.SQF").mid(2, 2), QStringList({"Kepler/nasa.all", "C:\\old\\left.txt"}));
}

TEST_F(GroupChooserTest, NewGroupRefusals)
{
    GroupChooser chooser = opened(0);
    // A name differing only in case from an existing group is refused, as are an empty name, a
    // slash and a leading ";", each with a message.
    EXPECT_FALSE(chooser.addGroup("weather"));
    EXPECT_FALSE(chooser.addGroup(""));
    EXPECT_FALSE(chooser.addGroup("a/b"));
    EXPECT_FALSE(chooser.addGroup(";x"));
    EXPECT_EQ(dialogs.shown.size(), 4u);
    EXPECT_EQ(dialogs.texts()[0], "The group weather already exists!");
    EXPECT_EQ(lines("SatFiles.SQF").size(), 3);
    // Weather.Sat still holds its four lines, so the duplicate name did not copy the template over
    // it.
    EXPECT_EQ(lines("Weather.Sat").size(), 4);  // not overwritten by the template

    // A 13th group would be neither listed nor given a source line.
    for (int k = 4; k <= 12; ++k)
        ASSERT_TRUE(chooser.addGroup(QString("G%1").arg(k)));
    EXPECT_EQ(chooser.names().size(), 12);
    EXPECT_FALSE(chooser.addGroup("G13"));
    EXPECT_TRUE(dialogs.texts().last().contains("no more than 12 groups"));
    EXPECT_FALSE(QFile::exists(path("G13.Sat")));
    EXPECT_EQ(lines("SatFiles.SQF").size(), 12);
}

TEST_F(GroupChooserTest, NewGroupWithoutSourceListChangesNoFile)
{
    // With the source list gone, adding is refused after one message, and neither the group list
    // nor a new list file is touched.
    QFile::remove(path("SatSources.SQF"));
    GroupChooser chooser = opened(0);
    EXPECT_FALSE(chooser.addGroup("Moon"));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(lines("SatFiles.SQF").size(), 3);
    EXPECT_FALSE(QFile::exists(path("Moon.Sat")));
}

TEST_F(GroupChooserTest, RemoveSecondOfFourMovesSourcesUp)
{
    writeLines("SatFiles.SQF", {"Standard", "Weather", "Cubes", "Moon", "; end"});
    writeLines("SatSources.SQF", {"s1", "s2", "s3", "s4"});
    GroupChooser chooser = opened(1);
    // The scripted Yes answers the confirmation that removal asks for.
    dialogs.answers = {platform::DialogAnswer::Yes};
    ASSERT_TRUE(chooser.removeHighlighted());
    EXPECT_EQ(dialogs.shown[0].text, "Are you sure?");
    EXPECT_EQ(dialogs.shown[0].kind, platform::DialogKind::Warning);
    EXPECT_EQ(dialogs.shown[0].buttons, platform::DialogButtons::YesNo);
    EXPECT_EQ(lines("SatFiles.SQF"), QStringList({"Standard", "Cubes", "Moon", "; end"}));
    EXPECT_FALSE(QFile::exists(path("Weather.Sat")));
    const QStringList sources = lines("SatSources.SQF");
    EXPECT_EQ(sources.size(), kSourceLines - 1);
    // s2 is gone, s3 and s4 move up, and the file keeps kSourceLines - 1 lines, with blanks after
    // them.
    EXPECT_EQ(sources.mid(0, 4), QStringList({"s1", "s3", "s4", ""}));
    EXPECT_EQ(chooser.names(), QStringList({"Standard", "Cubes", "Moon"}));
    // After removal the highlight goes back to position 0.
    EXPECT_EQ(chooser.highlighted(), 0);
}

TEST_F(GroupChooserTest, RemoveRefusals)
{
    GroupChooser chooser = opened(0);
    // Position 0, Standard, is refused outright, before any confirmation is asked.
    EXPECT_FALSE(chooser.removeHighlighted());
    EXPECT_EQ(dialogs.texts(), QStringList({"This group must not be deleted!"}));

    chooser.highlight(1);
    // Answering No keeps both Weather's list file and its name.
    dialogs.answers = {platform::DialogAnswer::No};
    EXPECT_FALSE(chooser.removeHighlighted());
    EXPECT_TRUE(QFile::exists(path("Weather.Sat")));
    EXPECT_EQ(lines("SatFiles.SQF").size(), 3);

    // The group in use keeps its files.
    chooser.choose(Choice::Ok);
    GroupChooser again = opened(1);
    EXPECT_FALSE(again.removeHighlighted());
    EXPECT_TRUE(dialogs.texts().last().startsWith("The active group cannot be removed."));
    EXPECT_TRUE(QFile::exists(path("Weather.Sat")));
}

} // namespace
} // namespace velkora::catalogue::test
