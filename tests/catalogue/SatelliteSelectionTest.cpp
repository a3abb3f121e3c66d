/*
 * Tests SatelliteSelection, the logic of the dialog that picks a group's satellites from an
 * element source file. started() installs hooks that record the stored selection, the satellite
 * made main and each close, then starts on group Standard with amateur.txt. Tests switch files,
 * add, remove and toggle entries, then accept or cancel, and check the group's .Sat file,
 * SatSources.SQF, the element table and the dialog messages. accept writes the group file and the
 * source list, reports through the store hook and closes; cancel returns to the accepted file and
 * stored selection.
 */
#include "CatalogueFixture.h"

#include "catalogue/GroupList.h"
#include "catalogue/SourceFiles.h"

namespace velkora::catalogue::test {
namespace {

class SatelliteSelectionTest : public CatalogueFixture {
protected:
    SatelliteSelectionTest()
    {
        writeLines("SatFiles.SQF", {"Standard", "Weather"});
        writeLines("SatSources.SQF", {"Kepler/amateur.txt", "Kepler/weather.txt"});
        writeLines("Standard.Sat", {"ISS", "+", "SO-50", "-", "AO-73", "+"});
        write("Kepler/amateur.txt", elementFile({"ISS", "SO-50", "AO-73", "AO-91"}));
        write("Kepler/other.txt", elementFile({"AO-73", "ISS", "RS-44"}));
        write("Kepler/empty.txt", "no element sets here\r\n");
    }

    // Selection started on Standard with amateur.txt, with a hook log.
    SatelliteSelection started()
    {
        SatelliteSelection selection = makeSelection();
        // The three hooks, in order: store (logged as group, file name and entries), main
        // satellite and close.
        selection.setHooks({[this](const QString &group, const QString &source, const auto &selected) {
                                stored << group + " " + QFileInfo(source).fileName() + " "
                                              + entries(selected).join(",");
                            },
                            [this](const QString &name) { mainSatellite = name; }, [this] { ++closed; }});
        selection.start("Standard", path("Kepler/amateur.txt"));
        return selection;
    }

    QStringList stored;
    QString mainSatellite;
    int closed = 0;
};

// Entries are rebuilt by exact name against the file: "iss" differs in case and RS-44 is absent,
// so two of four survive.
TEST_F(SatelliteSelectionTest, SourceFileListsSatellitesAndRebuildsSelectionByExactName)
{
    writeLines("Standard.Sat", {"ISS", "+", "iss", "+", "RS-44", "-", "AO-73", "-"});
    SatelliteSelection selection = started();
    EXPECT_EQ(selection.available().size(), 4u);
    // "iss" differs in case and RS-44 is not in the file.
    EXPECT_EQ(entries(selection.selected()), QStringList({"ISS+", "AO-73-"}));
    EXPECT_TRUE(selection.okEnabled());
    EXPECT_TRUE(selection.displayEnabled());
    EXPECT_TRUE(selection.noDataText().isEmpty());
    EXPECT_EQ(selection.pathText(), "Path: " + path("Kepler/"));
    EXPECT_TRUE(selection.fileDateText().startsWith("Filedate: "));
    // The date after the prefix takes exactly 16 characters.
    EXPECT_EQ(selection.fileDateText().size(), QString("Filedate: ").size() + 16);
    EXPECT_EQ(selection.elementFiles(), QStringList({"amateur.txt", "empty.txt", "other.txt"}));
    // The mask holds patterns separated by ";"; no file ends in .tle, so only amateur.txt remains.
    selection.setFileMask("*.tle;ama*");
    EXPECT_EQ(selection.elementFiles(), QStringList({"amateur.txt"}));
}

TEST_F(SatelliteSelectionTest, SatelliteMissingFromNewSourceIsDroppedAfterOk)
{
    SatelliteSelection selection = started();
    selection.chooseSourceFile("other.txt");  // a name in the file list: the source folder's
    // SO-50 is not in other.txt, so the rebuilt list drops it while the other flags stay.
    EXPECT_EQ(entries(selection.selected()), QStringList({"ISS+", "AO-73+"}));
    ASSERT_TRUE(selection.accept());

    EXPECT_EQ(lines("Standard.Sat"), QStringList({"ISS", "+", "AO-73", "+"}));
    // Only Standard's line, the first, is replaced; the file keeps its fixed kSourceLines lines.
    EXPECT_EQ(readSourceList(folders).mid(0, 2),
              QStringList({"Kepler/other.txt", "Kepler/weather.txt"}));
    EXPECT_EQ(lines("SatSources.SQF").size(), kSourceLines);
    EXPECT_EQ(stored, QStringList({"Standard other.txt ISS+,AO-73+"}));
    EXPECT_EQ(selection.acceptedSourceFile(), path("Kepler/other.txt"));
    EXPECT_EQ(closed, 1);
}

// A file without element sets empties both lists and disables OK and display, so accept fails and
// Standard.Sat keeps its six lines.
TEST_F(SatelliteSelectionTest, FileWithoutElementSetsClearsListsAndDisablesOk)
{
    SatelliteSelection selection = started();
    selection.chooseSourceFile(path("Kepler/empty.txt"));
    EXPECT_EQ(selection.noDataText(), " no datas found in empty.txt ! ");
    EXPECT_TRUE(selection.available().empty());
    EXPECT_TRUE(selection.selected().empty());
    EXPECT_FALSE(selection.okEnabled());
    EXPECT_FALSE(selection.displayEnabled());
    EXPECT_FALSE(selection.accept());
    EXPECT_EQ(lines("Standard.Sat").size(), 6);

    // A missing file is no different.
    selection.chooseSourceFile("gone.txt");
    EXPECT_EQ(selection.noDataText(), " no datas found in gone.txt ! ");
}

// Thirteen satellites against a limit of twelve, starting from an empty group list.
TEST_F(SatelliteSelectionTest, AddIgnoresDuplicatesAndRefusesThirteenth)
{
    QStringList names;
    for (int k = 1; k <= 13; ++k)
        names << QString("SAT-%1").arg(k);
    write("Kepler/many.txt", elementFile(names));
    writeLines("Standard.Sat", {});
    SatelliteSelection selection = started();
    selection.chooseSourceFile("many.txt");
    ASSERT_TRUE(selection.selected().empty());
    EXPECT_FALSE(selection.okEnabled());

    EXPECT_TRUE(selection.add(0));
    // Adding the same index again is refused without a message.
    EXPECT_FALSE(selection.add(0));
    EXPECT_EQ(entries(selection.selected()), QStringList({"SAT-1+"}));
    for (int k = 1; k < 12; ++k)
        EXPECT_TRUE(selection.add(k));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(selection.add(12));
    EXPECT_EQ(dialogs.texts(), QStringList({"zu viele Satelliten!"}));
    EXPECT_EQ(dialogs.shown[0].kind, platform::DialogKind::Information);
    // A duplicate at the limit is ignored without the message.
    EXPECT_FALSE(selection.add(3));
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(selection.selected().size(), 12u);
    // The list has indices 0 to 12, so 13 is refused.
    EXPECT_FALSE(selection.add(13));  // past the list
}

TEST_F(SatelliteSelectionTest, RemovingTheMiddleKeepsFlagsWithTheirSatellites)
{
    SatelliteSelection selection = started();
    ASSERT_EQ(entries(selection.selected()), QStringList({"ISS+", "SO-50-", "AO-73+"}));
    // Highlighting enables the entry actions, and removing the highlighted entry disables them
    // again.
    selection.highlight(1);
    EXPECT_TRUE(selection.entryActionsEnabled());
    selection.remove(1);
    EXPECT_EQ(entries(selection.selected()), QStringList({"ISS+", "AO-73+"}));
    EXPECT_FALSE(selection.entryActionsEnabled());

    // toggleShown flips AO-73's flag from + to -, shown as two blanks where a + shows "* ".
    selection.toggleShown(1);
    EXPECT_EQ(SatelliteSelection::entryText(selection.selected()[0]), "* ISS");
    EXPECT_EQ(SatelliteSelection::entryText(selection.selected()[1]), "  AO-73");

    selection.remove(0);
    selection.remove(0);
    EXPECT_FALSE(selection.okEnabled());
}

// makeMainSatellite passes the name to the hook and closes without storing.
TEST_F(SatelliteSelectionTest, ActiveSatIsHandedToTheTracker)
{
    SatelliteSelection selection = started();
    selection.makeMainSatellite(2);
    EXPECT_EQ(mainSatellite, "AO-73");
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(stored.isEmpty());
}

// cancel after switching files and removing an entry restores amateur.txt, its four sets and the
// stored three entries, and writes neither file.
TEST_F(SatelliteSelectionTest, CancelReturnsToTheAcceptedFileAndStoredSelection)
{
    SatelliteSelection selection = started();
    selection.chooseSourceFile("other.txt");
    selection.remove(0);
    selection.cancel();
    EXPECT_EQ(selection.sourceFile(), path("Kepler/amateur.txt"));
    EXPECT_EQ(table.count(), 4);  // the tracker's element sets again
    EXPECT_EQ(entries(selection.selected()), QStringList({"ISS+", "SO-50-", "AO-73+"}));
    EXPECT_EQ(lines("Standard.Sat").size(), 6);
    EXPECT_EQ(lines("SatSources.SQF")[0], "Kepler/amateur.txt");

    // After an emptied list on the same file, the file is read again.
    const int before = filesRead;
    // Emptying the list on the accepted file makes cancel read that file once more to rebuild the
    // selection.
    selection.remove(0);
    selection.remove(0);
    selection.remove(0);
    selection.cancel();
    EXPECT_EQ(filesRead, before + 1);
    EXPECT_EQ(selection.selected().size(), 3u);
    EXPECT_TRUE(stored.isEmpty());
}

// While the group dialog is open, OK, Cancel and the group choice are disabled and accept fails.
TEST_F(SatelliteSelectionTest, GroupDialogOpenDisablesOkCancelAndGroups)
{
    SatelliteSelection selection = started();
    selection.setGroupDialogOpen(true);
    EXPECT_FALSE(selection.okEnabled());
    EXPECT_FALSE(selection.cancelEnabled());
    EXPECT_FALSE(selection.groupsEnabled());
    EXPECT_FALSE(selection.accept());
    selection.setGroupDialogOpen(false);
    EXPECT_TRUE(selection.okEnabled());
}

// switchTo changes group and file at once; a file outside the settings folder is stored as its
// absolute path in Weather's line.
TEST_F(SatelliteSelectionTest, SourceOutsideTheSettingsRootIsStoredAbsolute)
{
    QTemporaryDir elsewhere;
    QFile file(elsewhere.path() + "/mine.tle");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(elementFile({"ISS"}));
    file.close();
    SatelliteSelection selection = started();
    selection.switchTo("Weather", file.fileName());
    selection.add(0);
    ASSERT_TRUE(selection.accept());
    EXPECT_EQ(lines("SatSources.SQF").mid(0, 2), QStringList({"Kepler/amateur.txt", file.fileName()}));
    EXPECT_EQ(lines("Weather.Sat"), QStringList({"ISS", "+"}));
    EXPECT_EQ(selection.acceptedGroup(), "Weather");
}

// With SatSources.SQF gone, accept shows one message naming that file and neither stores nor
// closes, and Standard.Sat keeps the entry removed only in the dialog.
TEST_F(SatelliteSelectionTest, MissingSourceListKeepsTheDialogOpenAndChangesNothing)
{
    SatelliteSelection selection = started();
    selection.remove(0);
    QFile::remove(path("SatSources.SQF"));
    EXPECT_FALSE(selection.accept());
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_TRUE(dialogs.texts()[0].contains("SatSources.SQF"));
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_EQ(lines("Standard.Sat").size(), 6);
}

} // namespace
} // namespace velkora::catalogue::test
