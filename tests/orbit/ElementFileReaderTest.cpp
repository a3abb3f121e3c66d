/*
 * Tests reading element text into an ElementTable in the NASA two-line layout, with or without
 * name lines, and in the AMSAT key layout, down to damaged and random input. The table is numbered
 * from 1, indexOf returns 0 for a name it lacks, and each read replaces whatever the table held
 * before. When a file has no name lines, names come from the SatelliteNamer callback in the read
 * options, and an empty answer drops that set.
 */
#include "ElementFixtures.h"

#include "orbit/ElementFileReader.h"
#include "orbit/TextLines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace velkora::orbit {
namespace {

using test::elementPair;
using test::kIssLine1;
using test::kIssLine2;
using test::withColumns;

// Returns the number of sets stored. Apart from the namer, the read options keep their defaults.
int read(const std::string &text, ElementTable &table, SatelliteNamer naming = {})
{
    ElementReadOptions options;
    options.naming = std::move(naming);
    return readElementText(text, table, options);
}

TEST(NasaElementReader, NameLinesWithStatusAndLongNames)
{
    ElementTable table;
    const std::string longName = "A VERY LONG SATELLITE NAME THAT GOES ON";
    // The status marker and trailing blanks are removed from the first name, and the long name is
    // stored cut to 24 characters.
    ASSERT_EQ(read("NOAA 19 [+]   \n" + elementPair("33591") + longName + "  \n" + elementPair("25544"), table), 2);
    EXPECT_EQ(table.at(1).name, "NOAA 19");
    EXPECT_EQ(table.at(1).catalogueNumber, 33591u);
    EXPECT_EQ(table.at(2).name, longName.substr(0, 24));
    // The list of names still gives the long name whole, even though the stored name is cut.
    EXPECT_EQ(table.availableSatellites(), (std::vector<std::string>{"NOAA 19", longName}));
    EXPECT_EQ(table.indexOf("NOAA 19"), 1);
    // indexOf matches whole names only, so a prefix finds nothing.
    EXPECT_EQ(table.indexOf("NOAA"), 0);
    EXPECT_TRUE(table.at(2).needsInitialisation); // converted on reading
}

TEST(NasaElementReader, PairOnTheFirstLineHasNoSourceName)
{
    ElementTable table;
    // Three-line layout (no "1 " after the first pair), but nothing before the first pair.
    ASSERT_EQ(read(elementPair("11111") + "SECOND\n" + elementPair("22222"), table), 1);
    EXPECT_EQ(table.at(1).name, "SECOND");
}

TEST(NasaElementReader, TwoLineLayoutAsksForAmsatNames)
{
    struct Seen {
        std::string sourceName, designator;
        bool fileHasNameLines;
    };
    std::vector<Seen> requests;
    // Records each request and answers with an empty name for 22222, which leaves that pair out.
    const SatelliteNamer naming = [&](const NamingRequest &r) {
        requests.push_back({std::string(r.sourceName), std::string(r.designator), r.fileHasNameLines});
        return r.catalogueNumber == "22222" ? std::string() : "SAT " + std::string(r.catalogueNumber);
    };
    ElementTable table;
    // Three pairs give three requests but only two stored sets.
    ASSERT_EQ(read(elementPair("11111") + elementPair("22222") + elementPair("33333"), table, naming), 2);
    EXPECT_EQ(table.at(1).name, "SAT 11111");
    EXPECT_EQ(table.at(2).name, "SAT 33333");
    ASSERT_EQ(requests.size(), 3u);
    for (const Seen &r : requests) {
        EXPECT_FALSE(r.fileHasNameLines);
        EXPECT_TRUE(r.sourceName.empty());
    }
    // The designator handed to the namer keeps its padding blanks.
    EXPECT_EQ(requests[0].designator, "98067A  ");
}

TEST(NasaElementReader, ColumnElevenMustBeADigit)
{
    for (const char *bad : {" ", "X"}) {
        ElementTable table;
        const std::string badPair = kIssLine1 + "\n" + withColumns(kIssLine2, 11, bad) + "\n";
        // The scan moves on by one line, so the line 2 is the name of the next pair.
        ASSERT_EQ(read("BAD\n" + badPair + "GOOD\n" + elementPair("22222"), table), 1) << bad;
        EXPECT_EQ(table.at(1).name, "GOOD");
        EXPECT_EQ(table.at(1).catalogueNumber, 22222u);
    }
}

TEST(NasaElementReader, TruncatedAndDamagedLinesReadAsZero)
{
    ElementTable table;
    ASSERT_EQ(read("SHORT\n" + kIssLine1.substr(0, 20) + "\n" + kIssLine2.substr(0, 11) + "\n", table), 1);
    const ElementSet &set = table.at(1);
    EXPECT_DOUBLE_EQ(set.raw.epoch, 25.0); // "25" of columns 19-20
    EXPECT_DOUBLE_EQ(set.raw.inclination, 51.0); // "51" of columns 9-11
    // The missing mean motion reads as zero, and zero lies below the deep-space bound.
    EXPECT_DOUBLE_EQ(set.meanMotion, 0);
    EXPECT_TRUE(set.deepSpace);
    EXPECT_EQ(set.designator, "98067A  ");
}

TEST(NasaElementReader, WholeFilesAreRead)
{
    ElementTable table;
    // Far beyond the 1200 lines and 499 sets older readers stopped at.
    std::string named;
    // Every set shares catalogue number 00001, so repeated numbers are stored and not merged.
    for (int k = 0; k < 2000; ++k)
        named += "SAT " + std::to_string(k) + "\n" + elementPair("00001");
    EXPECT_EQ(read(named, table), 2000);
    EXPECT_EQ(table.at(2000).name, "SAT 1999");

    std::string unnamed;
    for (int k = 0; k < 1500; ++k)
        unnamed += elementPair("00001");
    // Without name lines every pair asks the namer, and a constant answer still stores every pair.
    EXPECT_EQ(read(unnamed, table, [](const NamingRequest &) { return std::string("X"); }), 1500);
}

TEST(NasaElementReader, ReadingAgainStartsAFreshTable)
{
    ElementTable table;
    read("A\n" + elementPair("11111") + "B\n" + elementPair("22222"), table);
    ASSERT_EQ(read("C\n" + elementPair("33333"), table), 1);
    EXPECT_EQ(table.availableSatellites(), std::vector<std::string>{"C"});
    // A read that finds nothing still empties the table.
    EXPECT_EQ(read("no elements here\n", table), 0);
    EXPECT_TRUE(table.availableSatellites().empty());
}

TEST(ElementFileReader, SampleFileWithAllLineEnds)
{
    const std::string path = VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt";
    EXPECT_EQ(detectElementFileFormat(path), ElementFileFormat::NasaTwoLine);
    ElementTable table;
    // The sample holds 18 sets. The GOES 14 set is deep space and the first set is not.
    ASSERT_EQ(readElementFile(path, table, {}), 18);
    EXPECT_EQ(table.at(1).name, "ISS (ZARYA)");
    const int goes = table.indexOf("GOES 14");
    ASSERT_GT(goes, 0);
    EXPECT_TRUE(table.at(goes).deepSpace);
    EXPECT_FALSE(table.at(1).deepSpace);

    // The same file with CR or CR LF line ends reads the same.
    std::ifstream file(path, std::ios::binary);
    // The file is read whole and rewritten byte by byte, so only the line ends change.
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    for (const char *lineEnd : {"\r", "\r\n"}) {
        std::string converted;
        for (char c : text)
            converted += c == '\n' ? std::string(lineEnd) : std::string(1, c);
        ElementTable other;
        ASSERT_EQ(read(converted, other), 18);
        EXPECT_EQ(other.at(18).line2, table.at(18).line2);
    }
}

TEST(ElementFileReader, MissingEmptyAndGarbageFiles)
{
    ElementTable table;
    // A missing file gives 0 sets and NothingFound for its format.
    EXPECT_EQ(readElementFile("/nonexistent/nasa.all", table, {}), 0);
    EXPECT_EQ(detectElementFileFormat("/nonexistent/nasa.all"), ElementFileFormat::NothingFound);
    EXPECT_EQ(read("", table), 0);

    // Noise with element-looking line starts sprinkled in must not crash or hang.
    std::mt19937 random(42);
    std::string noise;
    for (int k = 0; k < 200000; ++k) {
        // Of each 300 equally likely values, 3 add a line starting "1 ", 3 add one starting "2 ",
        // 2 add an AMSAT key, and the rest add a single byte. The fixed seed makes the noise
        // identical on every run.
        const int r = static_cast<int>(random() % 300);
        noise += r < 3 ? std::string("\n1 ") : r < 6 ? std::string("\n2 ") : r < 8 ? std::string("Satellite:")
                                                                             : std::string(1, static_cast<char>(r));
    }
    const int count = read(noise, table);
    // Beyond the bound, the count returned must equal what the table actually holds.
    EXPECT_LE(count, static_cast<int>(noise.size() / 140)); // a set takes two lines of at least 70 bytes
    EXPECT_EQ(count, table.count());

    // One enormous line without a line end.
    EXPECT_EQ(read(std::string(10'000'000, '1'), table), 0);
}

// A complete AMSAT block; the blank line after its last key ends it.
const char *const kAmsatSatellite = R"(Satellite: AO-07
Catalog number: 07530
Epoch time:      25178.92074625
Element set:     999
Inclination:       101.9927 deg
RA of node:        183.3801 deg
Eccentricity:     0.0012658
Arg of perigee:     87.3237 deg
Mean anomaly:      339.0794 deg
Mean motion:    12.53689854 rev/day
Decay rate:      -4.3e-07 rev/day^2
Epoch rev:            31612
Checksum:               305

)";

TEST(AmsatElementReader, ValuesByKey)
{
    ElementTable table;
    ASSERT_EQ(read(kAmsatSatellite, table), 1);
    const ElementSet &set = table.at(1);
    EXPECT_EQ(set.name, "AO-07");
    EXPECT_TRUE(set.fromAmsatFile);
    // The element set number reads as 000 here even though the block gives 999.
    EXPECT_EQ(set.elementSetNumber, "000");
    // AMSAT data carries no two-line text, so line1 stays empty.
    EXPECT_TRUE(set.line1.empty());
    EXPECT_DOUBLE_EQ(set.raw.epoch, 25178.92074625);
    EXPECT_DOUBLE_EQ(set.inclinationDeg, 101.9927);
    EXPECT_DOUBLE_EQ(set.raanDeg, 183.3801);
    EXPECT_DOUBLE_EQ(set.eccentricity, 0.0012658);
    EXPECT_DOUBLE_EQ(set.argPerigeeDeg, 87.3237);
    EXPECT_DOUBLE_EQ(set.meanAnomalyDeg, 339.0794);
    EXPECT_DOUBLE_EQ(set.meanMotionRevPerDay, 12.53689854);
    EXPECT_DOUBLE_EQ(set.raw.ndot2, -4.3e-7);
    // Epoch rev 31612 less half an orbit.
    EXPECT_DOUBLE_EQ(set.revolutionAtEpoch, 31611.5);
    // The block has no drag term, so bstar is zero.
    EXPECT_DOUBLE_EQ(set.bstar, 0);
}

std::string compactAmsatSatellite(const std::string &name)
{
    // Labels cut to their final letters still read; for example, nation: stands for Inclination:.
    // The catalogue number, element set and checksum keys are left out entirely.
    return "Satellite: " + name + "\ntime: 25001\nnation: 1\nnode: 1\ncity: 0.1\nigee: 1\nmaly: 1\n"
           "motion: 1\nrate: 0\nrev: 1\n";
}

TEST(AmsatElementReader, WholeFilesAreRead)
{
    std::string file;
    for (int k = 0; k < 300; ++k)
        file += compactAmsatSatellite("S" + std::to_string(k));
    ElementTable table;
    EXPECT_EQ(read(file, table), 300);
    EXPECT_EQ(table.at(300).name, "S299");
}

TEST(AmsatElementReader, MissingKeyEndsReadingAndRepeatedNamesAreStoredEmpty)
{
    ElementTable table;
    // The second block repeats the name AO-07.
    const std::string text = std::string(kAmsatSatellite) + compactAmsatSatellite("AO-07") + compactAmsatSatellite("LAST");
    ASSERT_EQ(read(text, table), 3);
    // The repeat is stored with an empty name. The list of names still shows AO-07 in second
    // place, and indexOf finds the first set.
    EXPECT_EQ(table.at(2).name, "");
    EXPECT_EQ(table.availableSatellites()[1], "AO-07");
    EXPECT_EQ(table.indexOf("AO-07"), 1);

    // A satellite without its "rev:" line ends the reading; the earlier one stays.
    std::string cut = compactAmsatSatellite("FIRST") + compactAmsatSatellite("SECOND");
    // Cuts the text just before SECOND's rev: line, leaving that block without it.
    cut.resize(cut.rfind("rev:"));
    ASSERT_EQ(read(cut, table), 1);
    EXPECT_EQ(table.at(1).name, "FIRST");
}

} // namespace
} // namespace velkora::orbit
