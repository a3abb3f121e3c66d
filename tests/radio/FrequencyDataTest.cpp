/*
 * Checks how Doppler.SQF entries are parsed, how a table collects its entries along with a problem
 * for each unusable one, how an entry is chosen by name and offset, and how storing and restoring
 * rewrite the file against its backup. Parsing reads fields by position; the table judges the
 * values; selectEntry fills an ActiveFrequencies from the chosen entry.
 */
#include "platform/SettingsFile.h"
#include "radio/FrequencyData.h"
#include "radio/FrequencyStore.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora::radio;

TEST(FrequencyLine, FieldsReadInOrder)
{
    struct Case {
        const char *line;
        const char *name;
        double down, up;
        const char *upMode;
        double upConverter;
    };
    // Fields are positional: name, downlink, uplink, downlink mode, uplink mode, transponder, then
    // offsets, with the uplink converter offset eighth. Missing fields read as 0 or empty, extra
    // fields are ignored, and the line is kept verbatim.
    const Case cases[] = {
        {"SAT-1,435900.000,145950.000,USB,LSB,REV,0,0", "SAT-1", 435900, 145950, "LSB", 0},
        {"SAT-1,435900", "SAT-1", 435900, 0, "", 0},
        {"SAT-1,1,2,FM,FM,NOR,3,4,9,10", "SAT-1", 1, 2, "FM", 4},
        {"", "", 0, 0, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const FrequencyEntry e = parseFrequencyLine(c.line);
        EXPECT_EQ(e.satelliteName, c.name);
        EXPECT_DOUBLE_EQ(e.downlinkKHz, c.down);
        EXPECT_DOUBLE_EQ(e.uplinkKHz, c.up);
        EXPECT_EQ(e.uplinkMode, c.upMode);
        EXPECT_DOUBLE_EQ(e.uplinkConverterKHz, c.upConverter);
        EXPECT_EQ(e.dataLine, c.line);
        // The parser itself never reports a problem; only the table judges the values.
        EXPECT_EQ(e.problem, "");
    }
}

TEST(FrequencyTable, UnreadableNumbersMakeTheirEntryUnusableAndAreNamedByLine)
{
    const FrequencyTable table = FrequencyTable::fromLines({
        "; header",
        "RS-44,435.64O,145965.000,USB,LSB,REV,0,0",
        "RS-44",
        "AO-73,1e400,435140,USB,LSB,REV,0,0",
        "FO-29,435,850,145,950,USB,LSB,REV,0,0", // comma decimals shift the fields
        "SAT,435850,145950,USB,LSB,REV,0,0.5x",
        "SO-50,436795.000,145850.000,FM,FM,NOR,0,0",
    });
    ASSERT_EQ(table.size(), 6); // the unusable entries keep their places
    const std::vector<FrequencyProblem> &problems = table.problems();
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(problems[0].line, 2);
    EXPECT_EQ(problems[0].reason, "the downlink \"435.64O\" is not a number");
    EXPECT_EQ(problems[1].reason, "it has no downlink frequency");
    // 1e400 overflows a double and is reported like any other unreadable number.
    EXPECT_EQ(problems[2].reason, "the downlink \"1e400\" is not a number");
    // With comma decimals, "435" becomes the downlink, "850" the uplink and "145" the downlink
    // mode, which is refused for being a number.
    EXPECT_EQ(problems[3].reason, "the downlink mode \"145\" is a number, not a mode");
    EXPECT_EQ(problems[4].line, 6);
    EXPECT_EQ(problems[4].reason, "the uplink converter offset \"0.5x\" is not a number");
    EXPECT_EQ(frequencyProblemsText(problems).split('\n').first(),
              "Doppler.SQF, line 2: the downlink \"435.64O\" is not a number; this entry is not used.");

    ActiveFrequencies a;
    // An unusable entry is never chosen, even under its own name. Both RS-44 entries here are
    // unusable.
    for (const char *name : {"RS-44", "AO-73", "FO-29", "SAT"}) {
        selectEntry(table, name, a);
        EXPECT_FALSE(a.found) << name;
    }
    selectEntry(table, "SO-50", a);
    EXPECT_TRUE(a.found);
    EXPECT_EQ(a.entryIndex, 6);
}

TEST(FrequencyTable, CommentsSkippedAndOffsetsCountFromFirstEntry)
{
    const FrequencyTable table = FrequencyTable::fromLines(
        {"; header", "AO-7,145950,432150,USB,LSB,REV,0,0", "SAT,435000,145000,USB,LSB,REV,0,0",
         "SAT,145900,435000,FM,FM,NOR,0,0", "; between", "SAT,10489000,2400000,USB,USB,rev,0,0"});
    // Only the four entries count; the two comment lines do not. rowsFor lists the entries with
    // the given name in file order, as "down/up dmode/umode", and gives one " " row for a name
    // with no entries.
    ASSERT_EQ(table.size(), 4);
    EXPECT_EQ(table.rowsFor("SAT"), QStringList({"435000/145000 USB/LSB", "145900/435000 FM/FM",
                                                 "10489000/2400000 USB/USB"}));
    EXPECT_EQ(table.rowsFor("NONE"), QStringList({" "}));

    ActiveFrequencies a;
    struct Step {
        int offset;
        int entry;
        BandConfig band;
        int sign;
    };
    // The third entry lies outside 120000..450000: the band stays as it was; "rev" is not "REV".
    for (const Step st : {Step{0, 2, BandConfig::VU, 1}, Step{1, 3, BandConfig::UV, -1}, Step{2, 4, BandConfig::UV, -1}}) {
        a.entryOffset = st.offset;
        selectEntry(table, "SAT", a);
        a.setTransponderSign();
        EXPECT_TRUE(a.found);
        EXPECT_EQ(a.entryIndex, st.entry);
        EXPECT_EQ(a.bandConfig, st.band);
        EXPECT_EQ(a.transponderSign, st.sign);
    }
    a.entryOffset = 0;
    selectEntry(table, "sat", a); // names match case-sensitively
    EXPECT_FALSE(a.found);
    // A failed selection clears found but leaves the frequencies from the last match in place.
    EXPECT_DOUBLE_EQ(a.downlinkKHz, 10489000); // the previous frequencies stay
    a.entryOffset = 5;
    // Offset 5 goes past the three "SAT" entries, so nothing is found.
    selectEntry(table, "SAT", a);
    EXPECT_FALSE(a.found);
}

TEST(FrequencyTable, NoUplinkGivesWindowAroundZero)
{
    ActiveFrequencies a;
    // An uplink of 0 still gets a ±50000 kHz window around it.
    selectEntry(FrequencyTable::fromLines({"AO-73,145935,0,USB,USB,NOR,0,0"}), "AO-73", a);
    EXPECT_DOUBLE_EQ(a.uplinkLowKHz, -50000);
    EXPECT_DOUBLE_EQ(a.uplinkHighKHz, 50000);
    EXPECT_EQ(a.bandConfig, BandConfig::VU); // 0 is outside the band range: unchanged
    // The downlink window is 50000 kHz either side of the downlink, and its upper end is excluded.
    EXPECT_TRUE(a.downlinkInWindow(145935 + 49999.999));
    EXPECT_FALSE(a.downlinkInWindow(145935 + 50000));
}

class FrequencyStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString folder() const { return dir.path() + "/"; }
    const QStringList original{"; comment", "AO-7,145950.000,432150.000,USB,LSB,REV,0,0", "; between",
                               "RS-44,435640.000,145965.000,USB,LSB,REV,0,0", "SO-50,436795.000,145850.000,FM,FM,NOR,0,0"};

    // Before each test, the Doppler file is rewritten with five lines, two of them comments, so
    // the entries are numbered 1 to 3.
    void SetUp() override { velkora::platform::SettingsWriter(folder() + kDopplerFile).list(original).commit(); }
    QStringList lines(const char *file) const { return velkora::platform::readLines(folder() + file); }
};

TEST_F(FrequencyStoreTest, RxTxStoreRewritesOnlyTheChosenLineAndBacksUp)
{
    EXPECT_EQ(storeFrequencyData(folder(), 2, 435641.234, 145963.5), StoreResult::Stored);
    QStringList expected = original;
    expected[3] = "RS-44,435641.23,145963.5,USB,LSB,REV,0,0";
    EXPECT_EQ(lines(kDopplerFile), expected);
    EXPECT_EQ(lines(kDopplerBackupFile), original);
}

TEST_F(FrequencyStoreTest, FmEntryIsRefusedAfterTheBackup)
{
    // The FM entry is refused with SsbOnly and the Doppler file is left as it was. A missing entry
    // number gives EntryMissing.
    EXPECT_EQ(storeFrequencyData(folder(), 3, 1, 2), StoreResult::SsbOnly);
    EXPECT_EQ(lines(kDopplerFile), original);
    EXPECT_EQ(lines(kDopplerBackupFile), original);
    EXPECT_EQ(storeUplink(folder(), 9, 1), StoreResult::EntryMissing);
}

TEST_F(FrequencyStoreTest, RestoreBringsBackTheStateBeforeTheLastRxTxStore)
{
    // Only storeFrequencyData refreshes the backup, storeUplink does not, so restoring returns the
    // file to its state before the second frequency store, not before the uplink store.
    ASSERT_EQ(storeFrequencyData(folder(), 1, 145951, 432149), StoreResult::Stored);
    const QStringList afterFirst = lines(kDopplerFile);
    ASSERT_EQ(storeFrequencyData(folder(), 1, 145952, 432148), StoreResult::Stored);
    ASSERT_EQ(storeUplink(folder(), 1, 432100), StoreResult::Stored);
    EXPECT_EQ(lines(kDopplerFile)[1], "AO-7,145952,432100,USB,LSB,REV,0,0");
    restoreFrequencyData(folder());
    EXPECT_EQ(lines(kDopplerFile), afterFirst);
}
