/*
 * Tests what renames satellites: parsing the fixed-column AMSAT name list, the SatelliteNaming
 * rule that picks a name from a source name plus catalogue number or designator under three option
 * flags, that rule's use by the element reader, and reading and writing SatNameOpt.SQF. The parsed
 * options and name list are combined into a SatelliteNaming callable that returns the name to
 * list, or an empty string to leave the satellite out.
 */
#include "catalogue/SatelliteNaming.h"

#include "orbit/ElementFileReader.h"
#include "platform/SettingsFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velkora::catalogue {
namespace {

// Columns: 1-5 catalogue number, 7-14 designator, 16-39 name.
const char *const kAmsatNames = "25544 98067A   ISS\r\n"
                                "07530 74089B   AO-07   \r\n"
                                "33591 09005A   NO-19\r\n"
                                "99999 99999Z  \r\n"; // no name: as if unknown

TEST(AmsatNames, FixedColumns)
{
    // The designator keeps its eight columns including trailing blanks, the name loses its
    // trailing blanks, and a line with no name still counts as an entry.
    const auto names = parseAmsatNames(kAmsatNames);
    ASSERT_EQ(names.size(), 4u);
    EXPECT_EQ(names[1].catalogueNumber, "07530");
    EXPECT_EQ(names[1].designator, "74089B  ");
    EXPECT_EQ(names[1].name, "AO-07");
    EXPECT_EQ(names[3].name, "");

    // 1300 lines are cut to kMaxAmsatNameLines, and an unreadable file throws SettingsError.
    std::string many;
    for (int k = 0; k < 1300; ++k)
        many += "00001 00001A   N\n";
    EXPECT_EQ(parseAmsatNames(many).size(), kMaxAmsatNameLines);
    EXPECT_THROW(readAmsatNames("/nonexistent/AmsatNames.txt"), platform::SettingsError);
}

// nameLines false stands for an element file without name lines.
std::string nameOf(const SatelliteNaming &naming, const char *source, const char *catalogueNumber,
                   const char *designator, bool nameLines = true)
{
    return naming({source, catalogueNumber, designator, nameLines});
}

// The flag characters are, in order, use AMSAT names, keep the source name, and identification by
// I (catalogue number) or D (designator), matching SatNameOpt.SQF.
TEST(SatelliteNaming, RulesForEachOption)
{
    struct Case {
        const char *flags;  // the three lines of SatNameOpt.SQF
        const char *catalogueNumber, *designator;
        const char *expected;
    };
    const Case cases[] = {
        // Source names only.
        {"-+I", "25544", "98067A  ", "SOURCE"},
        // By catalogue number: the AMSAT name, else always the source name.
        {"++I", "25544", "00000A  ", "ISS"},
        {"+-I", "11111", "98067A  ", "SOURCE"},
        {"+-I", "99999", "99999Z  ", "SOURCE"},  // entry without a name
        // By designator: the AMSAT name, else the source name only when kept.
        {"++D", "11111", "74089B  ", "AO-07"},
        {"+-D", "11111", "74089B", "AO-07"},      // trailing blanks do not count
        {"++D", "25544", "11111A  ", "SOURCE"},
        {"+-D", "25544", "11111A  ", ""},
        {"+-D", "25544", "        ", ""},         // an empty designator matches nothing
        {"+-x", "11111", "98067A  ", "SOURCE"},   // unknown letter is "I"
    };
    for (const Case &c : cases) {
        const SatelliteNaming naming(SatelliteNameOptions::fromFlags(c.flags[0], c.flags[1], c.flags[2]),
                                     parseAmsatNames(kAmsatNames));
        EXPECT_EQ(nameOf(naming, "SOURCE", c.catalogueNumber, c.designator), c.expected) << c.flags;
    }
}

// Without name lines the AMSAT name is used even under source names only; with no match the result
// is empty. Each lookup gets a number or designator that matches nothing, showing that only the
// chosen identification is searched.
TEST(SatelliteNaming, FileWithoutNameLinesListsOnlyAmsatNames)
{
    for (const char *flags : {"-+I", "++I", "++D"}) {
        const SatelliteNaming naming(SatelliteNameOptions::fromFlags(flags[0], flags[1], flags[2]),
                                     parseAmsatNames(kAmsatNames));
        const bool byDesignator = flags[2] == 'D';
        EXPECT_EQ(nameOf(naming, "", byDesignator ? "00000" : "33591", byDesignator ? "09005A  " : "00000A  ", false),
                  "NO-19") << flags;
        EXPECT_EQ(nameOf(naming, "", "12345", "12345A  ", false), "") << flags;
    }
}

TEST(SatelliteNaming, NamesTheElementReader)
{
    const std::string path = VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt";
    orbit::ElementReadOptions options;
    // "+-D": AMSAT names by designator and no source names, so sets without an AMSAT entry are
    // dropped.
    options.naming = SatelliteNaming(SatelliteNameOptions::fromFlags('+', '-', 'D'), parseAmsatNames(kAmsatNames));
    orbit::ElementTable table;
    // Only the three satellites of the sample file that have AMSAT names.
    ASSERT_EQ(orbit::readElementFile(path, table, options), 3);
    EXPECT_EQ(table.availableSatellites(), (std::vector<std::string>{"ISS", "AO-07", "NO-19"}));
    // The third kept set is NO-19, whose catalogue number 33591 comes from the file.
    EXPECT_EQ(table.at(3).catalogueNumber, 33591u);
}

TEST(SatelliteNameOptions, FileRoundTripAndDefaults)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("SatNameOpt.SQF");
    // Stored flags are "+" for true, "-" for false and the identification letter, each ending in
    // CRLF.
    writeSatelliteNameOptions(path, {true, false, Identification::Designator});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("+\r\n-\r\nD\r\n"));
    file.close();
    const SatelliteNameOptions read = readSatelliteNameOptions(path);
    EXPECT_TRUE(read.useAmsatNames);
    EXPECT_FALSE(read.keepSourceName);
    EXPECT_EQ(read.identification, Identification::Designator);

    // A short file: the missing lines read as "-" and "I".
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("+\r\n");
    file.close();
    const SatelliteNameOptions shortFile = readSatelliteNameOptions(path);
    EXPECT_TRUE(shortFile.useAmsatNames);
    EXPECT_FALSE(shortFile.keepSourceName);
    EXPECT_EQ(shortFile.identification, Identification::CatalogueNumber);
    EXPECT_THROW(readSatelliteNameOptions(dir.filePath("missing.SQF")), platform::SettingsError);
}

} // namespace
} // namespace velkora::catalogue
