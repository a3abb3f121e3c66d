// The import reaching the tracker's radio: an emulated radio tuned from an
// entry that came in while tracking.

#include "ImportFixture.h"

#include "radio/StationFixture.h"
#include "support/FakeYaesuRadio.h"

namespace velkora::frequencydata::test {
namespace {

class ImportedEntryTuningTest : public radio::StationFixture {
protected:
    testsupport::FakeYaesuRadio radio{peer};

    ImportedEntryTuningTest() : StationFixture({"; nothing for SO-50 yet", "RS-44,435640.000,145965.000,USB,LSB,REV,0,0"})
    {
        write(data("TRX.SQF"), {"Yaesu"});
        write(data("YaesuPar.SQF"), {"$11", "$21", "4800", "FT-847"});
    }
};

TEST_F(ImportedEntryTuningTest, TheRadioIsTunedFromAnEntryImportedWhileTracking)
{
    start();
    select("SO-50");
    tick(1.0);
    EXPECT_FALSE(station->active().found);
    radio.newCommands();
    EXPECT_DOUBLE_EQ(radio.state().kHz[testsupport::FakeYaesuRadio::SatelliteRx], 0);

    const ImportOutcome outcome = writeImport(
        planImport(session.folders.dataFolder, fixtureList(), ImportCatalogue::from(session.elements)));
    ASSERT_TRUE(outcome.written) << outcome.message.toStdString();
    station->reloadFrequencyTable();
    ASSERT_TRUE(station->active().found);
    tick(1.0); // receding at 1 km/s: the downlink 1.457 kHz lower, the uplink 0.487 kHz higher, to 10 Hz
    radio.newCommands(3); // tone, downlink, uplink: waited for, the peer reads them in its own time
    EXPECT_NEAR(radio.state().kHz[testsupport::FakeYaesuRadio::SatelliteRx], 436793.54, 0.006);
    EXPECT_NEAR(radio.state().kHz[testsupport::FakeYaesuRadio::SatelliteTx], 145850.49, 0.006);
}

} // namespace
} // namespace velkora::frequencydata::test
