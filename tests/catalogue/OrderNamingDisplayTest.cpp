/*
 * Tests three catalogue editors against files written into the fixture's settings folder: the
 * drag-and-drop reordering of a group's satellite list, the editor that stores the naming options
 * in SatNameOpt.SQF, and the view of one element set. Each test writes its input files, drives the
 * object through its public calls, then checks the rewritten files, the texts the fake dialogs
 * collected and the element table. The naming test passes the stored options and an AMSAT name
 * list to the element reader and checks which satellites it then lists.
 */
#include "CatalogueFixture.h"

#include "catalogue/ElementDisplay.h"
#include "catalogue/NamingOptionsEditor.h"
#include "catalogue/SatelliteOrder.h"
#include "support/SampleElements.h"

#include <cmath>

namespace velkora::catalogue::test {
namespace {

// SatFiles.SQF names the groups and Standard.Sat holds that group's list; no Weather.Sat is
// written, so group 1 has no list file.
class SatelliteOrderTest : public CatalogueFixture {
protected:
    SatelliteOrderTest()
    {
        // Only two groups are expected back from these three lines, so the ";" line is not offered
        // as a group.
        writeLines("SatFiles.SQF", {"Standard", "Weather", "; comment"});
        // The list alternates a satellite name and a flag line, giving the four entries A+, B-, C+
        // and D-.
        writeLines("Standard.Sat", {"A", "+", "B", "-", "C", "+", "D", "-"});
    }
};

TEST_F(SatelliteOrderTest, DragAndSaveKeepsEachSatellitesFlag)
{
    SatelliteOrder order(folders, dialogs);
    ASSERT_TRUE(order.open());
    EXPECT_EQ(order.groups(), QStringList({"Standard", "Weather"}));
    order.chooseGroup(0);
    // Indices refer to the current order: after the first move the list is B, C, A, D, so index 3
    // is D, and releasing it on index 1, where C stood, gives B, D, C, A.
    order.press(0);
    order.release(2);  // A goes after C
    order.press(3);
    order.release(1);  // D goes before B
    // Each flag moves with its name, and oldOrder still shows the file's order until save.
    EXPECT_EQ(entries(order.newOrder()), QStringList({"B-", "D-", "C+", "A+"}));
    EXPECT_EQ(entries(order.oldOrder()), QStringList({"A+", "B-", "C+", "D-"}));
    order.release(0);  // a release without a press moves nothing
    // save writes the moved pairs back in name/flag form and announces that a restart is needed.
    ASSERT_TRUE(order.save());
    EXPECT_EQ(lines("Standard.Sat"), QStringList({"B", "-", "D", "-", "C", "+", "A", "+"}));
    EXPECT_EQ(dialogs.texts(), QStringList({"Changes require a restart of Velkora to take effect!"}));
}

// Choosing a group whose .Sat file is absent reports the missing file and leaves an empty list;
// save then refuses and creates no file.
TEST_F(SatelliteOrderTest, GroupWithoutListFile)
{
    SatelliteOrder order(folders, dialogs);
    ASSERT_TRUE(order.open());
    order.chooseGroup(1);
    EXPECT_EQ(dialogs.texts(), QStringList({"File Weather.Sat not found!"}));
    EXPECT_TRUE(order.newOrder().empty());
    EXPECT_FALSE(order.save());
    EXPECT_FALSE(QFile::exists(path("Weather.Sat")));
}

class NamingOptionsEditorTest : public CatalogueFixture {};

// The choice sets the first two lines and the identification the third: SourceNames writes "-"
// "+", AmsatNamesIfAvailable "+" "+", OnlyAmsatNames "+" "-"; reopening reads each back to the
// same choice.
TEST_F(NamingOptionsEditorTest, ChoicesMapToTheFirstTwoLines)
{
    struct Case {
        NamingChoice choice;
        QStringList lines;
    };
    const Case cases[] = {{NamingChoice::SourceNames, {"-", "+", "D"}},
                          {NamingChoice::AmsatNamesIfAvailable, {"+", "+", "D"}},
                          {NamingChoice::OnlyAmsatNames, {"+", "-", "D"}}};
    for (const Case &c : cases) {
        // A fresh editor per case, so the stored file reflects only this case's choice.
        NamingOptionsEditor editor(folders.dataFolder, dialogs);
        editor.setChoice(c.choice);
        editor.editIdentification("D");
        ASSERT_TRUE(editor.store());
        EXPECT_EQ(lines("SatNameOpt.SQF"), c.lines);
        NamingOptionsEditor reopened(folders.dataFolder, dialogs);
        reopened.open();
        EXPECT_EQ(reopened.choice(), c.choice);
        EXPECT_EQ(reopened.identification(), "D");
    }
    // Caption index 2 belongs to the third choice, OnlyAmsatNames.
    EXPECT_EQ(namingChoiceCaptions()[2], "Display only Sats with AMSAT Names");
}

// editIdentification returns the text the field keeps: "D" and an empty field pass silently, while
// anything else, including lowercase "d" and two letters, becomes "I" and shows the message.
TEST_F(NamingOptionsEditorTest, IdentificationFieldAcceptsOnlyIOrD)
{
    NamingOptionsEditor editor(folders.dataFolder, dialogs);
    editor.open();  // no file yet: the defaults
    EXPECT_EQ(editor.choice(), NamingChoice::SourceNames);
    EXPECT_EQ(editor.editIdentification("D"), "D");
    EXPECT_EQ(editor.editIdentification(""), "");
    EXPECT_TRUE(dialogs.shown.empty());
    for (const char *typed : {"X", "d", "DI"}) {
        EXPECT_EQ(editor.editIdentification(typed), "I") << typed;
        EXPECT_EQ(dialogs.texts().last(), "Valid only I or D");
    }
    editor.editIdentification("");
    ASSERT_TRUE(editor.store());
    EXPECT_EQ(lines("SatNameOpt.SQF")[2], "I");  // an empty field identifies by number
}

// "Display only Sats with AMSAT Names" lists unnamed satellites under their
// source names when identifying by number, and leaves them out by designator.
TEST_F(NamingOptionsEditorTest, OnlyAmsatNamesByNumberOrDesignator)
{
    // One AMSAT entry in fixed columns: catalogue number 11111, designator 11001A, name NAMED-1.
    write("AmsatNames.txt", "11111 11001A   NAMED-1\r\n");
    // Overwrites the catalogue number from index 2 and the designator from index 9 of the sample
    // first line, then recomputes the checksum so the line is still accepted.
    const std::string other =
        testsupport::withRightChecksum(std::string(kLine1).replace(2, 5, "11111").replace(9, 6, "11001A"));
    // Two element sets: SRC-NAMED with the altered first line, and SRC-OTHER, whose numbers have
    // no AMSAT entry.
    write("elements.txt", QByteArray("SRC-NAMED\r\n") + other.c_str() + "\r\n" + kLine2 + "\r\n" +
                              elementFile({"SRC-OTHER"}));
    for (const char *identification : {"I", "D"}) {
        NamingOptionsEditor editor(folders.dataFolder, dialogs);
        editor.setChoice(NamingChoice::OnlyAmsatNames);
        editor.editIdentification(identification);
        ASSERT_TRUE(editor.store());
        orbit::ElementReadOptions options;
        options.naming = SatelliteNaming(readSatelliteNameOptions(path("SatNameOpt.SQF")),
                                         readAmsatNames(path("AmsatNames.txt")));
        orbit::readElementFile(QFile::encodeName(path("elements.txt")).toStdString(), table, options);
        // SRC-NAMED matches in both modes and becomes NAMED-1; only identification by number keeps
        // SRC-OTHER under its source name.
        const std::vector<std::string> expected = identification == QString("I")
                                                      ? std::vector<std::string>{"NAMED-1", "SRC-OTHER"}
                                                      : std::vector<std::string>{"NAMED-1"};
        EXPECT_EQ(table.availableSatellites(), expected) << identification;
    }
}

// Every test starts with the two sets ISS (ZARYA) and SECOND read into the table.
class ElementDisplayTest : public CatalogueFixture {
protected:
    ElementDisplayTest()
    {
        write("Kepler/amateur.txt", elementFile({"ISS (ZARYA)", "SECOND"}));
        readElements(path("Kepler/amateur.txt"));
    }
};

TEST_F(ElementDisplayTest, RawValuesBesideTheLabels)
{
    // Index 1 is the first set of the table, and the caption shows only the file name of the path.
    ElementDisplay display(table, path("Kepler/amateur.txt"), 1, orbit::OrbitModel::Sgp4Sdp4, 2000);
    EXPECT_EQ(display.caption(), "amateur.txt");
    EXPECT_EQ(display.indexText(), "El-Set: 1");
    const QStringList labels = ElementDisplay::labels();
    const QStringList values = display.values();
    ASSERT_EQ(labels.size(), ElementDisplay::RowCount);
    ASSERT_EQ(values.size(), ElementDisplay::RowCount);
    EXPECT_EQ(labels[ElementDisplay::Designator], "International Designator:");
    EXPECT_EQ(labels[ElementDisplay::EpochJulianDate], "Julian Date of Epoch");
    const QStringList expected = {"ISS (ZARYA)", "25544", "98067A  ", "999", "25179.15776912",
                                  values[ElementDisplay::EpochJulianDate], "51686", "57.6469", "15.50279857",
                                  "51.6349", "0.0002263", "302.4301", "252.7052", "0.00006109"};
    EXPECT_EQ(values, expected);
    // The epoch 25179.15776912 carries the day of year 179.15776912, which the test adds to the
    // Julian date 2460675.5 to get the expected value.
    EXPECT_NEAR(values[ElementDisplay::EpochJulianDate].toDouble(), 2460675.5 + 179.15776912, 1e-6);
}

TEST_F(ElementDisplayTest, NextAndPrevStayWithinTheFile)
{
    ElementDisplay display(table, "amateur.txt", 1, orbit::OrbitModel::Sgp4Sdp4, 2000);
    // previous at the first set stays at 1, and the second next at the last set stays at 2.
    display.previous();
    EXPECT_EQ(display.index(), 1);
    display.next();
    display.next();
    EXPECT_EQ(display.indexText(), "El-Set: 2");
    EXPECT_EQ(display.values()[ElementDisplay::Satellite], "SECOND");

    orbit::ElementTable empty;
    // Over an empty table, next moves nowhere, values is empty and edits are refused.
    ElementDisplay nothing(empty, "none.txt", 1, orbit::OrbitModel::Sgp4Sdp4, 2000);
    nothing.next();
    EXPECT_TRUE(nothing.values().isEmpty());
    EXPECT_FALSE(nothing.edit(ElementDisplay::Inclination, "1"));
}

TEST_F(ElementDisplayTest, CatalogueNumbersAreShownAsNumbers)
{
    // A CSV row whose NORAD_CAT_ID has seven digits.
    write("big.csv", "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
                     "ARG_OF_PERICENTER,MEAN_ANOMALY\r\nBIG,1234567,2026-12-01T00:00:00,15,0.001,51,1,2,3\r\n");
    // An element line with an Alpha-5 number: the leading A stands for 10, so A0001 is expected as
    // 100001.
    const std::string alpha5 = "NEW\r\n" + testsupport::withRightChecksum(std::string(kLine1).replace(2, 5, "A0001"))
                               + "\r\n" + testsupport::withRightChecksum(std::string(kLine2).replace(2, 5, "A0001"))
                               + "\r\n";
    write("alpha5.txt", QByteArray::fromStdString(alpha5));
    const struct {
        const char *file, *shown;
    } cases[] = {{"big.csv", "1234567"}, {"alpha5.txt", "100001"}};
    for (const auto &c : cases) {
        // Each case reloads the table and must yield exactly one set before the display reads it.
        readElements(path(c.file));
        ASSERT_EQ(table.count(), 1) << c.file;
        ElementDisplay display(table, c.file, 1, orbit::OrbitModel::Sgp4Sdp4, 2000);
        EXPECT_EQ(display.values()[ElementDisplay::CatalogueNumber], c.shown);
    }
}

TEST_F(ElementDisplayTest, EditedValuesAreReconvertedOnClose)
{
    int closed = 0;
    // The callback counts how often close reports the display closed.
    ElementDisplay display(table, "amateur.txt", 2, orbit::OrbitModel::Sgp4Sdp4, 2000, [&closed] { ++closed; });
    // edit parses the text as a number with a dot: "15,5" is refused, the Satellite row takes no
    // edit, and the Julian date row is not editable at all.
    EXPECT_TRUE(display.edit(ElementDisplay::Inclination, "98.5"));
    EXPECT_TRUE(display.edit(ElementDisplay::Decay, "-0.000001"));
    EXPECT_FALSE(display.edit(ElementDisplay::MeanMotion, "15,5"));
    EXPECT_FALSE(display.edit(ElementDisplay::Satellite, "1"));
    EXPECT_FALSE(ElementDisplay::isEditable(ElementDisplay::EpochJulianDate));
    EXPECT_EQ(display.values()[ElementDisplay::Inclination], "98.5");
    // An edited decay is shown again with eight decimals, while the refused mean motion keeps its
    // old text.
    EXPECT_EQ(display.values()[ElementDisplay::Decay], "-0.00000100");
    EXPECT_EQ(display.values()[ElementDisplay::MeanMotion], "15.50279857");

    table.at(1).needsInitialisation = false;
    display.close();
    EXPECT_EQ(closed, 1);
    // The edited inclination lands in the table in radians; set 1 keeps its value read from the
    // file.
    EXPECT_NEAR(table.at(2).inclination, 98.5 * M_PI / 180, 1e-12);
    EXPECT_NEAR(table.at(1).inclination, 51.6349 * M_PI / 180, 1e-12);
    EXPECT_TRUE(table.at(1).needsInitialisation);  // all element sets were converted again
}

} // namespace
} // namespace velkora::catalogue::test
