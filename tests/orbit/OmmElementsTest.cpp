/*
 * Checks the OMM input paths against the two-line reader. CSV, XML, JSON and KVN files must give
 * the same satellites at the same positions, and the format is chosen from the text itself.
 * Epochs, object IDs and five-column catalogue numbers must convert both ways. It also checks the
 * exact wording of the problems a table collects: each bad record or key is named by line and
 * dropped while the rest is kept, and a damaged checksum leaves out just one satellite.
 */
#include "ElementFixtures.h"

#include "orbit/CatalogueNumber.h"
#include "orbit/ElementFileReader.h"
#include "orbit/OmmRecord.h"
#include "orbit/TextLines.h"
#include "orbit/propagators/Propagator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkora::orbit {
namespace {

// The OMM fixtures directory; the two-line sample below is the reference they must match.
const std::string kData = VELKORA_SOURCE_DIR "/tests/orbit/data/omm/";
const std::string kTwoLine = VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt";

// Reads with the chosen model. A failure shows up as problems in the returned table, not as a
// return value.
ElementTable readFile(const std::string &path, OrbitModel model = OrbitModel::Sgp4Sdp4)
{
    ElementTable table;
    ElementReadOptions options;
    options.model = model;
    readElementFile(path, table, options);
    return table;
}

// Default options, so the format is taken from the content.
ElementTable readText(const std::string &text)
{
    ElementTable table;
    readElementText(text, table, {});
    return table;
}

// One problem per line, so an empty string means the read found none.
std::string problems(const ElementTable &table)
{
    std::string all;
    for (const std::string &p : table.problems())
        all += p + "\n";
    return all;
}

// The OMM fixtures are written from the delivered two-line sample by
// tools/tle-to-omm.py: every form must give the same satellites at the same
// places, in both model families, near the epoch and days later.
TEST(OmmElements, EveryFormGivesTheTwoLinePositionsToTheMillimetre)
{
    for (OrbitModel model : {OrbitModel::Sgp4Sdp4, OrbitModel::Sgp8Sdp8}) {
        const ElementTable reference = readFile(kTwoLine, model);
        ASSERT_EQ(reference.count(), 18);
        for (const char *form : {"amateur.csv", "amateur.xml", "amateur.json", "amateur.kvn"}) {
            SCOPED_TRACE(form);
            const ElementTable table = readFile(kData + form, model);
            EXPECT_EQ(problems(table), "");
            ASSERT_EQ(table.count(), reference.count());
            EXPECT_EQ(table.availableSatellites(), reference.availableSatellites());
            for (int i = 1; i <= table.count(); ++i) {
                const ElementSet &a = reference.at(i), &b = table.at(i);
                SCOPED_TRACE(a.name);
                EXPECT_EQ(b.catalogueNumber, a.catalogueNumber);
                // Only six characters are compared, because the OMM designator carries no padding
                // blanks while the two-line one does.
                EXPECT_EQ(b.designator.substr(0, 6), a.designator.substr(0, 6));
                EXPECT_EQ(b.elementSetNumber, a.elementSetNumber);
                // Epochs must match exactly, not just to within rounding.
                EXPECT_EQ(b.epochJD, a.epochJD);
                Propagator pa, pb;
                pa.setModel(model);
                pb.setModel(model);
                pa.load(a);
                pb.load(b);
                // Positions are compared at the epoch, within the first day, and days later; the
                // 1e-6 km bound is one millimetre.
                for (double days : {0.0, 0.37, 3.5}) {
                    const auto sa = pa.propagate(a.epochJD + days), sb = pb.propagate(b.epochJD + days);
                    // At each time, both propagations must fail or both must succeed.
                    ASSERT_EQ(sa.has_value(), sb.has_value());
                    if (!sa)
                        continue;
                    const double dx = sa->position.x - sb->position.x, dy = sa->position.y - sb->position.y,
                                 dz = sa->position.z - sb->position.z;
                    EXPECT_LT(std::sqrt(dx * dx + dy * dy + dz * dz), 1e-6) << days << " days"; // km
                }
            }
        }
    }
}

TEST(OmmElements, FormsAreToldByContentAndCsvColumnsMayComeInAnyOrder)
{
    // These formats are recognised: a byte-order mark before XML, blanks before a JSON array of
    // objects, KVN's version key, and a CSV header in any letter case. These are not: an HTML
    // page, a JSON array of numbers, and a line that merely begins with OBJECT_NAME.
    const struct {
        const char *text;
        ElementFileFormat format;
    } cases[] = {
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><ndm><omm><OBJECT_NAME>", ElementFileFormat::OmmXml},
        {"  [{\"NORAD_CAT_ID\": 1}]", ElementFileFormat::OmmJson},
        {"<!DOCTYPE html><html><body>Not found</body></html>", ElementFileFormat::NothingFound},
        {"[1, 2]", ElementFileFormat::NothingFound},
        {"CCSDS_OMM_VERS = 2.0\n", ElementFileFormat::OmmKvn},
        {"norad_cat_id,OBJECT_NAME\n", ElementFileFormat::OmmCsv},
        {"ISS\n1 25544U\n2 25544\n", ElementFileFormat::NasaTwoLine},
        {"OBJECT_NAME is not a header\n", ElementFileFormat::NothingFound},
    };
    for (const auto &c : cases)
        EXPECT_EQ(detectElementFormat(c.text), c.format) << c.text;

    // Quoted cells with a comma and a doubled quote, keys in another order and case.
    const ElementTable table = readText(
        "mean_anomaly,EPOCH,OBJECT_NAME,NORAD_CAT_ID,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,"
        "ARG_OF_PERICENTER\r\n"
        "57.6469,2025-06-28T03:47:11.251968Z,\"SAT, \"\"ONE\"\"\",100001,15.50279857,0.0002263,51.6349,252.7052,"
        "302.4301\r\n");
    // The quoted cell keeps its comma and reads the doubled quote as one. Absent columns such as
    // EPHEMERIS_TYPE do not stop the record.
    ASSERT_EQ(table.count(), 1) << problems(table);
    EXPECT_EQ(table.availableSatellites().front(), "SAT, \"ONE\"");
    EXPECT_EQ(table.at(1).catalogueNumber, 100001u);
    // Above 99999 the number is written in five columns with a leading letter, so 100001 becomes
    // A0001.
    EXPECT_EQ(table.at(1).catalogueField, "A0001");
    EXPECT_DOUBLE_EQ(table.at(1).raw.meanAnomaly, 57.6469);
}

TEST(OmmElements, EpochsAndDesignators)
{
    // The time 03:47:11.251968 is 13631.251968 s, which is 0.15776912 of a day, added to day 179.
    // The calendar and day-of-year forms agree, and the trailing Z is optional.
    const struct {
        const char *text;
        std::optional<double> yyddd;
        int century;
    } epochs[] = {
        {"2025-06-28T03:47:11.251968", 25179.15776912, 2000},
        {"2025-179T03:47:11.251968Z", 25179.15776912, 2000},
        {"1999-12-31T00:00:00", 99365.0, 1900},
        {"2024-12-31T12:00:00.000000", 24366.5, 2000},   // a leap year's day 366
        {"2025-02-29T00:00:00", std::nullopt, 0},          // no such day
        {"2025-06-28 03:47:11", std::nullopt, 0},
        {"2025-06-28T25:00:00", std::nullopt, 0},
        {"yesterday", std::nullopt, 0},
    };
    // An impossible date, a space in place of T, or an hour of 25 gives no epoch.
    for (const auto &e : epochs) {
        const auto epoch = parseOmmEpoch(e.text);
        ASSERT_EQ(epoch.has_value(), e.yyddd.has_value()) << e.text;
        if (epoch) {
            EXPECT_EQ(epoch->yyddd, *e.yyddd) << e.text;
            // 1999 belongs to century 1900, while 2024 and 2025 belong to 2000.
            EXPECT_EQ(epoch->century, e.century) << e.text;
        }
    }
    // The two-digit year and the launch piece are joined without the dash, and piece letters such
    // as BZ are kept whole.
    EXPECT_EQ(designatorOfObjectId("1998-067A"), "98067A");
    EXPECT_EQ(designatorOfObjectId("2026-140BZ"), "26140BZ");
    // Text that is not an ID is cut to its first eight characters.
    EXPECT_EQ(designatorOfObjectId("UNKNOWN OBJECT"), "UNKNOWN ");
}

TEST(OmmElements, CatalogueNumbersBeyondFiveDigits)
{
    const struct {
        const char *field;
        std::optional<std::uint32_t> number;
    } fields[] = {{"25544", 25544}, {"00005", 5}, {" 7530", 7530}, {"A0000", 100000}, {"H9999", 179999},
                  {"J0000", 180000}, {"Z9999", 339999},  {"I0000", std::nullopt}, {"O1234", std::nullopt},
                  {"a0000", std::nullopt}, {"1A000", std::nullopt}};
    for (const auto &f : fields) {
        EXPECT_EQ(parseCatalogueField(f.field), f.number) << f.field;
        // Fields with a leading blank are checked only for reading, not for writing back.
        if (f.number && f.field[0] != ' ')
            EXPECT_EQ(catalogueField(*f.number), f.field);
    }
    // Five columns cannot hold more: nothing is written rather than a cut number.
    EXPECT_EQ(catalogueField(340000), "");
    // Numbers beyond Z9999 give an empty field, however large they are.
    EXPECT_EQ(catalogueField(1234567), "");

    // An Alpha-5 two-line set reads as its number.
    ElementTable table = readText("NEW SAT\n" + test::elementPair("B1234"));
    ASSERT_EQ(table.count(), 1) << problems(table);
    EXPECT_EQ(table.at(1).catalogueNumber, 111234u);
}

TEST(OmmElements, BadInputIsNamedAndLosesOnlyWhatIsBad)
{
    const std::string header =
        "OBJECT_NAME,NORAD_CAT_ID,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,"
        "MEAN_ANOMALY,EPHEMERIS_TYPE\n";
    // Appended after a name and a number, this completes a valid row with EPHEMERIS_TYPE 0.
    const std::string good = ",2025-06-28T03:47:11.251968,15.50279857,0.0002263,51.6349,252.7052,302.4301,57.6469,0\n";
    const struct {
        std::string text;
        int count;
        std::string problems;
    } cases[] = {
        {header + "A,1" + good + "B,2,2025-06-28T03:47:11,fast,0,1,1,1,1,0\nC,3" + good, 2,
         "line 3: B: the value of MEAN_MOTION cannot be read; it is left out\n"},
        {header + "A,-4" + good, 0, "line 2: A: the value of NORAD_CAT_ID cannot be read; it is left out\n"},
        {header + "A,1234567890" + good, 0,
         "line 2: A: the value of NORAD_CAT_ID cannot be read; it is left out\n"},
        {header + "A,9e99" + good, 0, "line 2: A: the value of NORAD_CAT_ID cannot be read; it is left out\n"},
        {header + "A,12.5" + good, 0, "line 2: A: the value of NORAD_CAT_ID cannot be read; it is left out\n"},
        {header + "A,7,2025-06-28T03:47:11,15,0,1,1,1,1,2\n", 0,
         "line 2: A has ephemeris type 2, not SGP4 (0); it is left out\n"},
        {"OBJECT_NAME,EPOCH,MEAN_MOTION,ECCENTRICITY,INCLINATION,RA_OF_ASC_NODE,ARG_OF_PERICENTER,MEAN_ANOMALY\n"
         "A,2025-06-28T03:47:11,15,0,1,1,1,1\n",
         0, "line 2: the key NORAD_CAT_ID is missing; nothing is read\n"},
        {"<ndm><omm><body><segment><metadata><OBJECT_NAME>A</OBJECT_NAME>\n</metadata></segment></omm>", 0,
         "line 2, column 22: not well-formed XML (opening and ending tag mismatch); nothing is read\n"},
        {"<ndm><omm><OBJECT_NAME>A</OBJECT_NAME>\n<!-- never ends", 0,
         "line 2, column 1: not well-formed XML (unterminated comment); nothing is read\n"},
        {"<ndm><!-- omm OBJECT_NAME --></ndm><ndm/>", 0,
         "line 1, column 36: not well-formed XML (extra content at the end of the document); nothing is read\n"},
        {"<ndm><omm><OBJECT_NAME a=1>A</OBJECT_NAME>", 0,
         "line 1, column 26: not well-formed XML (expected a quoted attribute value); nothing is read\n"},
        {"<ndm><omm><OBJECT_NAME>A</OBJECT_NAME>", 0,
         "line 1, column 39: not well-formed XML (premature end of document); nothing is read\n"},
        {"[{\"OBJECT_NAME\": \"A\",\n \"NORAD_CAT_ID\": }]", 0,
         "line 2, column 18: not well-formed JSON (illegal value); nothing is read\n"},
    };
    for (const auto &c : cases) {
        const ElementTable table = readText(c.text);
        EXPECT_EQ(table.count(), c.count) << c.text;
        // The report text is compared exactly, so any change in wording must be matched in these
        // strings.
        EXPECT_EQ(problems(table), c.problems) << c.text;
    }
}

TEST(OmmElements, KvnAndXmlHoldSeveralMessagesAndAnyNumber)
{
    // Two satellites in one KVN text, with their keys simply repeated. The COMMENT line and the
    // bracketed units are skipped.
    const ElementTable kvn = readText("CCSDS_OMM_VERS = 2.0\nCOMMENT first\nOBJECT_NAME = ONE\nNORAD_CAT_ID = 1234567\n"
                                      "EPOCH = 2026-12-01T00:00:00\nMEAN_MOTION = 15.5 [rev/day]\nECCENTRICITY = 0.001\n"
                                      "INCLINATION = 51.6 [deg]\nRA_OF_ASC_NODE = 10\nARG_OF_PERICENTER = 20\n"
                                      "MEAN_ANOMALY = 30\nOBJECT_NAME = TWO\nNORAD_CAT_ID = 100001\n"
                                      "EPOCH = 2026-12-01T00:00:00\nMEAN_MOTION = 14\nECCENTRICITY = 0.01\n"
                                      "INCLINATION = 97\nRA_OF_ASC_NODE = 1\nARG_OF_PERICENTER = 2\nMEAN_ANOMALY = 3\n");
    ASSERT_EQ(kvn.count(), 2) << problems(kvn);
    EXPECT_EQ(kvn.at(1).catalogueNumber, 1234567u);
    // 1234567 does not fit five columns, so no catalogue field is written, but the number is kept.
    EXPECT_EQ(kvn.at(1).catalogueField, "");
    EXPECT_DOUBLE_EQ(kvn.at(1).raw.inclination, 51.6);
    EXPECT_EQ(kvn.at(2).name, "TWO");

    // Namespaced XML as some services write it.
    const ElementTable xml = readText(
        "<?xml version=\"1.0\"?>\n<n:ndm xmlns:n=\"urn:ccsds\"><n:omm><n:body><n:segment><n:metadata>"
        "<n:OBJECT_NAME>NS &amp; SAT&#33;</n:OBJECT_NAME><!-- a comment --><n:OBJECT_ID>2026-140A</n:OBJECT_ID>"
        "</n:metadata><n:data>"
        "<n:meanElements><n:EPOCH>2026-12-01T00:00:00</n:EPOCH><n:MEAN_MOTION>15</n:MEAN_MOTION>"
        "<n:ECCENTRICITY>0.001</n:ECCENTRICITY><n:INCLINATION>51</n:INCLINATION><n:RA_OF_ASC_NODE>1"
        "</n:RA_OF_ASC_NODE><n:ARG_OF_PERICENTER>2</n:ARG_OF_PERICENTER><n:MEAN_ANOMALY><![CDATA[3]]></n:MEAN_ANOMALY>"
        "</n:meanElements><n:tleParameters><n:NORAD_CAT_ID>999999999</n:NORAD_CAT_ID></n:tleParameters>"
        "</n:data></n:segment></n:body></n:omm></n:ndm>");
    // Namespace prefixes are ignored, the entities and the CDATA section are decoded, and the
    // comment is skipped. The catalogue number is found under tleParameters.
    ASSERT_EQ(xml.count(), 1) << problems(xml);
    EXPECT_EQ(xml.at(1).catalogueNumber, 999999999u);
    // The designator comes from the object ID 2026-140A.
    EXPECT_EQ(xml.at(1).designator, "26140A");
    EXPECT_EQ(xml.at(1).name, "NS & SAT!");
    EXPECT_DOUBLE_EQ(xml.at(1).raw.meanAnomaly, 3);
}

TEST(TwoLineChecksum, AWrongChecksumLeavesTheSatelliteOutWithOneProblem)
{
    std::string damaged = test::kIssLine2;
    // Bumps the checksum digit, with 9 wrapping to 0, so it can never stay right.
    damaged[68] = damaged[68] == '9' ? '0' : static_cast<char>(damaged[68] + 1);
    const ElementTable table =
        readText("GOOD\n" + test::elementPair("11111") + "DAMAGED\n" + test::kIssLine1 + "\n" + damaged + "\n");
    ASSERT_EQ(table.count(), 1);
    EXPECT_EQ(table.at(1).name, "GOOD");
    EXPECT_EQ(problems(table), "line 6: the checksum of DAMAGED's line 2 is wrong; the satellite is left out\n");
}

} // namespace
} // namespace velkora::orbit
