// The import's core on the hand-written transmitter list: the exact lines it
// makes, how it merges them with the operator's, and what it refuses.

#include "ImportFixture.h"

#include "frequencydata/ImportMark.h"
#include "frequencydata/TransmitterList.h"
#include "radio/FrequencyData.h"
#include "radio/FrequencyStore.h"

namespace velkora::frequencydata::test {
namespace {

const QStringList kFixtureFields = {
    "OSCAR 7 (AO-7),145950.000,432150.000,USB,LSB,REV,0,0", // linear inverting transponder, middle of both passbands
    "OSCAR 7 (AO-7),435100.000,0.000,PKT,PKT,NOR,0,0",       // packet telemetry after the transponder
    "SO-50,436795.000,145850.000,FM,FM,NOR,0,0",             // FM voice repeater
    "AO-91,435350.000,0.000,PKT,PKT,NOR,0,0",                // packet downlink; its dead beacon is left out
};

TEST(TransmitterEntriesTest, TheFixtureGivesTheseLinesInCatalogueOrder)
{
    const TransmitterList list = readTransmitterList(fixtureList());
    ASSERT_TRUE(list.error.isEmpty()) << list.error.toStdString();
    ASSERT_EQ(list.transmitters.size(), 6u);
    const TransmitterEntries entries = transmitterEntries(list.transmitters, fixtureCatalogue());
    QStringList lines;
    for (const TransmitterEntry &entry : entries.entries)
        lines << entry.line;
    EXPECT_EQ(entryFields(lines), kFixtureFields);
    EXPECT_EQ(entries.notUsed, 2); // the dead one and the one outside the catalogue
    // Each line carries its transmitter, which the tracker's reader passes over.
    EXPECT_EQ(readMark(lines[2])->uuid, "fm-27607");
    EXPECT_TRUE(readMark(lines[2])->unchanged);
    EXPECT_TRUE(radio::parseFrequencyLine(lines[0]).problem.isEmpty());
    EXPECT_FALSE(readMark(lines[0].replace("145950.000", "145951.000"))->unchanged);
}

TEST(TransmitterEntriesTest, ModeWords)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {"FM", "FM"},   {"fm", "FM"},       {"USB", "USB"}, {"LSB", "LSB"},    {"CW", "CW"},
        {"AFSK", "PKT"}, {"FSK AX.25 G3RUH", "PKT"}, {"GMSK", "PKT"}, {"BPSK", "PKT"}, {"LoRa", "PKT"},
        {"APT", ""},    {"SSTV", ""},       {"", ""},
    };
    for (const auto &[satnogs, word] : cases)
        EXPECT_EQ(modeWord(satnogs), word) << satnogs.toStdString();
}

TEST(TransmitterEntriesTest, ALinearTransponderWithoutModesAndAnUnknownMode)
{
    Transmitter normal;
    normal.uuid = "lin-nor";
    normal.alive = true;
    normal.status = "active";
    normal.type = "Transponder";
    normal.catalogueNumber = 27607;
    normal.downlinkLowHz = 435000000;
    normal.downlinkHighHz = 435030001; // an odd width: the middle rounds to the Hz above
    normal.uplinkLowHz = 145900000;
    normal.uplinkHighHz = 145930000;
    Transmitter weather = normal;
    weather.uuid = "apt";
    weather.type = "Transmitter";
    weather.mode = "APT";
    const TransmitterEntries entries = transmitterEntries({normal, weather}, fixtureCatalogue());
    ASSERT_EQ(entries.entries.size(), 1u);
    EXPECT_EQ(entries.entries[0].line.section(',', 0, 7), "SO-50,435015.001,145915.000,USB,USB,NOR,0,0");
    EXPECT_EQ(entries.notUsed, 1);
}

class ImportTest : public ImportFixture {};

TEST_F(ImportTest, BadInputIsRefusedWithAMessageAndNothingWritten)
{
    const QByteArray original = "; mine\r\nSO-50,436795.000,145850.000,FM,FM,NOR,0,0\r\n";
    const auto one = [](const char *fields) {
        return QByteArray(R"([{"uuid":"x","status":"active","mode":"FM",)")
               + fields + "}]";
    };
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"<html>busy</html>", "not JSON"},
        {R"({"detail":"throttled"})", "not a JSON list"},
        {"[1, 2]", "transmitter 1 is not a JSON object"},
        {one(R"("downlink_low":"145.9 MHz")"), "\"downlink_low\" is not a number"},
        {one(R"("downlink_low":145900000,"norad_cat_id":"AO-7")"), "\"norad_cat_id\" is not a number"},
        {one(R"("downlink_low":500000)"), "\"downlink_low\" is 500000 Hz, outside 1 MHz .. 300 GHz"},
        {one(R"("downlink_low":145900000,"uplink_low":400000000000)"), "outside 1 MHz .. 300 GHz"},
        {one(R"("downlink_low":145900000,"alive":"yes")"), "\"alive\" is not true or false"},
    };
    for (const auto &[list, message] : cases) {
        writeDoppler(original);
        const ImportPlan plan = planImport(folder, list, fixtureCatalogue());
        EXPECT_TRUE(plan.error.contains(message)) << plan.error.toStdString();
        const ImportOutcome outcome = writeImport(plan);
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(outcome.message, plan.error);
        EXPECT_EQ(dopplerBytes(), original);
    }
    EXPECT_TRUE(backups().isEmpty());

    // A catalogue name that would split the line.
    ImportCatalogue commas;
    commas.add(27607, "SO-50, old");
    const ImportPlan plan = planImport(folder, fixtureList(), commas);
    EXPECT_TRUE(plan.error.contains("\"SO-50, old\" (catalogue number 27607)")) << plan.error.toStdString();
    EXPECT_FALSE(writeImport(plan).written);
    EXPECT_EQ(dopplerBytes(), original);
}

TEST_F(ImportTest, OperatorLinesStayByteForByteAndASecondImportChangesNothing)
{
    // The operator's SO-50 line lies on the repeater's downlink: no second SO-50 line.
    const QByteArray original = "; Frequency data\r\n"
                                "SO-50,436790.000,145850.000,FM,FM,NOR,0,0\r\n"
                                "OSCAR 7 (AO-7),145950.000,432150.000,USB,LSB,REV,0,0,SatNOGS:lin-7530-a:00000000\r\n"
                                "ISS (ZARYA),437800.000,145990.000,FM,FM,NOR,0,0\r\n";
    writeDoppler(original);
    const ImportOutcome first = import();
    ASSERT_TRUE(first.written) << first.message.toStdString();
    const QStringList lines = dopplerLines();
    // AO-7's foreign-marked line is the operator's: kept; the packet line joins AO-7's run.
    EXPECT_EQ(entryFields(lines), QStringList({"; Frequency data", "SO-50,436790.000,145850.000,FM,FM,NOR,0,0",
                                               kFixtureFields[0], kFixtureFields[1],
                                               "ISS (ZARYA),437800.000,145990.000,FM,FM,NOR,0,0", kFixtureFields[3]}));
    EXPECT_EQ(lines[2], platform::splitLines(original)[2]);
    // The backup holds the file as it was, byte for byte.
    ASSERT_EQ(backups().size(), 1);
    QFile backup(folder + backups().front());
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_EQ(backup.readAll(), original);

    // A calibration store folds a new uplink into AO-91's imported line: from now on it is the operator's.
    ASSERT_EQ(radio::storeUplink(folder, 5, 145000.5), radio::StoreResult::Stored);
    const QByteArray calibrated = dopplerBytes();
    const ImportPlan second = planImport(folder, fixtureList(), fixtureCatalogue());
    EXPECT_FALSE(second.merged.changes());
    EXPECT_EQ(second.merged.unchanged, 1);     // the packet line
    EXPECT_EQ(second.merged.operatorKept, 3);  // SO-50, AO-7's old line, the calibrated AO-91 line
    const ImportOutcome again = writeImport(second);
    EXPECT_FALSE(again.written);
    EXPECT_EQ(dopplerBytes(), calibrated);
    EXPECT_EQ(backups().size(), 1);
}

TEST_F(ImportTest, ItsOwnUnchangedLinesFollowTheListAndNewOnesJoinTheirSatellite)
{
    writeDoppler("AO-91,145960.000,435250.000,FM,FM,NOR,0,0\r\nSO-50,1,2,FM,FM,NOR,0,0\r\n");
    ASSERT_TRUE(import().written);
    QByteArray moved = fixtureList();
    moved.replace("435350000", "435360000");                                        // AO-91's packet downlink moved
    moved.replace(R"("uuid": "dead-43017", "description": "Old beacon", "alive": false)",
                  R"("uuid": "dead-43017", "description": "Old beacon", "alive": true)"); // its beacon is back
    const ImportOutcome outcome = import(moved);
    ASSERT_TRUE(outcome.written) << outcome.message.toStdString();
    EXPECT_EQ(entryFields(dopplerLines()),
              QStringList({"AO-91,145960.000,435250.000,FM,FM,NOR,0,0", "AO-91,435360.000,0.000,PKT,PKT,NOR,0,0",
                           "AO-91,145940.000,0.000,CW,CW,NOR,0,0", "SO-50,1,2,FM,FM,NOR,0,0",
                           "SO-50,436795.000,145850.000,FM,FM,NOR,0,0", kFixtureFields[0], kFixtureFields[1]}));
    EXPECT_EQ(backups().size(), 2);
}

TEST_F(ImportTest, AFileTheTrackerCouldNotHoldWholeIsRefused)
{
    QByteArray full;
    for (int i = 0; i < radio::kMaxFrequencyEntries; ++i)
        full += QByteArray("SAT-") + QByteArray::number(i) + ",145900.000,0,FM,FM,NOR,0,0\r\n";
    writeDoppler(full);
    const ImportOutcome outcome = import();
    EXPECT_FALSE(outcome.written);
    EXPECT_TRUE(outcome.message.contains("would hold 1004 entries")) << outcome.message.toStdString();
    EXPECT_EQ(dopplerBytes(), full);
}

} // namespace
} // namespace velkora::frequencydata::test
