/*
 * Drives a RadioStation that has no radio port, or that sends CAT as macros through the CAT
 * server, and checks what the display, the macros, the settings files and the dialogs show. Each
 * test starts from the shipped settings copied into a temporary folder, with a three-entry
 * Doppler.SQF, KorrMod.SQF set to the downlink-only correction and an Icom as brand. start()
 * builds the station, hooks the macro sink, reads the files and opens the port, in that order.
 * tickStation computes Doppler for one range rate and then tunes. The waiter only counts delays,
 * so nothing sleeps.
 */
#include "platform/SettingsFile.h"
#include "radio/NumberFormat.h"
#include "radio/RadioKeys.h"
#include "radio/RadioStation.h"
#include "radio/RadioTexts.h"
#include "StationTesting.h"
#include "support/DialogRecorder.h"
#include "support/SampleElements.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::radio;

namespace {

// Adds up the delays the station asks for and returns at once, ignoring the reply predicate, so
// CAT delays cost no test time.
struct CountingWaiter : platform::Waiter {
    int waitedMs = 0;
    void wait(int milliseconds, const std::function<bool()> &) override { waitedMs += milliseconds; }
};

} // namespace

// A station without a radio port, or with CAT through the CAT server.
class StationTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    tracker::TrackerSession session;
    testsupport::DialogRecorder dialogs;
    CountingWaiter waiter;
    std::unique_ptr<RadioStation> station;
    // Every macro the station hands to the CAT server, in order; tests compare it whole or clear
    // it first.
    QStringList macros;

    StationTest()
    {
        // Data folder and settings root are the same temporary folder, so every file the station
        // reads or writes lives there.
        session.folders.dataFolder = dir.path() + "/";
        session.folders.settingsRoot = dir.path() + "/";
        QDir().mkpath(session.folders.dataFolder + "Radio2");
        // Only these shipped files are copied; Doppler.SQF, KorrMod.SQF and TRX.SQF are then
        // written over below.
        for (const char *f : {"TRX.SQF", "YaesuPar.SQF", "IcomPar.SQF", "IcomName.SQF", "KenwoodPar.SQF", "RTS12.SQF",
                              "Radio2/TRX_Semi.SQF", "IntVCat.SQF", "IntVCatSSB.SQF", "KorrMod.SQF", "SubTone.SQF",
                              "Radio2/YaesuParSemi.SQF", "Radio2/KenwoodParSemi.SQF", "Radio2/IcomNameSemi.SQF",
                              "Radio2/IcomParSemi.SQF"})
            QFile::copy(VELKORA_SOURCE_DIR "/data/settings/Velkora/" + QString(f), session.folders.dataFolder + f);
        // AO-73 carries the 100000 kHz converter; ISS (ZARYA) has no entry here, though it is
        // among the sample elements.
        write("Doppler.SQF", {"RS-44,435640.000,145965.000,USB,LSB,REV,0,0", "SO-50,436795.000,145850.000,FM,FM,NOR,0,0",
                              "AO-73,145960.000,435140.000,USB,LSB,REV,100000,0"});
        write("KorrMod.SQF", {"2", "0"});
        write("TRX.SQF", {"Icom"});
        session.station.catDelayMs = 10;
        session.switches.catControl.current = true;
        testsupport::readSampleElements(session.elements);
    }

    // Paths are relative to the data folder.
    void write(const QString &file, const QStringList &lines)
    {
        platform::SettingsWriter(session.folders.dataFolder + file).list(lines).commit();
    }

    // Each call replaces the previous station; the route switch is set before construction and the
    // macro sink before the files are read.
    void start(bool catServer = false)
    {
        session.switches.catThroughServer.effective = catServer;
        station = std::make_unique<RadioStation>(session, dialogs, waiter);
        station->setCatServerMacro([this](const QString &m) { macros << m; });
        openStation(*station, session.folders.dataFolder);
    }

    void tick(double rangeRate) { tickStation(*station, rangeRate); }
    int satellite(const char *name) const { return session.elements.indexOf(name); }
};

TEST_F(StationTest, WithoutPortTheDisplayStillWorks)
{
    start();
    EXPECT_EQ(station->panel().correctionStatus, " Doppl.Corr.: Downlink");
    station->prepareMainSatellite(satellite("RS-44"));
    tick(1.0);
    // 435639.034 = 435640 − 1.453 + 0.487: the downlink and uplink shifts of the second line both
    // land on receive, while transmit stays at 145965.000.
    EXPECT_EQ(station->panel().firstLine, " 435639.034  145965.000   "); // Downlink mode: both shifts on receive
    EXPECT_EQ(station->panel().secondLine, "   -1.453      0.487 ");
    EXPECT_FALSE(station->portOpen());

    station->prepareMainSatellite(satellite("ISS (ZARYA)")); // no entry
    tick(1.0);
    EXPECT_EQ(station->dataLineFrequencies().downlinkKHz, 0);
    EXPECT_EQ(station->dataLineFrequencies().downlinkMode, "USB"); // modes of the previous entry stay
}

TEST_F(StationTest, CatServerRouteSendsMacros)
{
    start(true);
    station->prepareMainSatellite(satellite("AO-73"));
    tick(-1.0);
    tick(-1.0);
    // Toggling CAT off and on sends RaClose and RaOpen, and switching it back on resends the modes
    // at once, with no tick in between.
    station->toggleCat();
    station->toggleCat();
    station->closeCatLink();
    // Downlink mode: both shifts on the receive side, sent after the 100000 kHz converter; the
    // modes follow on the second tick.
    EXPECT_EQ(macros, QStringList({"SF0045959.036 0435140.000", "SMUSB LSB", "RaClose", "RaOpen", "SMUSB LSB", "Close"}));
}

TEST_F(StationTest, FmSatelliteSwitchesPassbandTuningOffAndVfoKeysDoNothing)
{
    start(true);
    station->prepareMainSatellite(satellite("SO-50"));
    // An FM satellite overrides the KorrMod.SQF choice: passband tuning goes off and both sides
    // are corrected.
    EXPECT_FALSE(station->engine().state().passbandTuning);
    EXPECT_EQ(station->engine().correction().mode, CorrectionMode::UplinkAndDownlink);
    tick(1.0);
    // Up is still taken as handled but moves nothing; A is no VFO key and is refused.
    EXPECT_TRUE(handleTuningKey(*station, Qt::Key_Up, false, true));
    EXPECT_EQ(station->engine().state().passbandOffsetHz, 0);
    EXPECT_FALSE(handleTuningKey(*station, Qt::Key_A, false, true));
    // The correction keys are not VFO keys: they act in either mode ("=" is "+" unshifted).
    EXPECT_TRUE(handleTuningKey(*station, Qt::Key_Equal, false, true));
    // One unshifted step is 10 Hz of uplink calibration.
    EXPECT_EQ(station->engine().uplinkCalibration(satellite("SO-50")).hz, 10);

    station->prepareMainSatellite(satellite("RS-44"));
    tick(1.0);
    handleTuningKey(*station, Qt::Key_Up, false, true);
    handleTuningKey(*station, Qt::Key_Insert, false, true);
    // On an SSB satellite the same keys move the passband, here to 120 Hz.
    EXPECT_EQ(station->engine().state().passbandOffsetHz, 120);
    EXPECT_TRUE(macros.last().startsWith("SF")); // the receive frequency goes at once
    handleTuningKey(*station, Qt::Key_Plus, true, true);
    // A shifted plus is a 100 Hz step.
    EXPECT_EQ(station->engine().uplinkCalibration(satellite("RS-44")).hz, 100);
}

TEST_F(StationTest, CalibrationStoresUpdateFileAndMemory)
{
    start();
    station->prepareMainSatellite(satellite("RS-44"));
    tick(1.0);
    // 250 Hz folded into the entry gives 145965 + 0.250 = 145965.25 kHz, and the calibration
    // returns to 0.
    station->catTuning().changeUplinkCalibration(250);
    station->frequencyStore().storeUplinkCalibration();
    EXPECT_DOUBLE_EQ(station->active().uplinkKHz, 145965.25);
    EXPECT_EQ(station->engine().uplinkCalibration(satellite("RS-44")).hz, 0);
    // Only the uplink field is rewritten; the downlink keeps its text 435640.000.
    EXPECT_EQ(platform::readLines(session.folders.dataFolder + "Doppler.SQF")[0],
              "RS-44,435640.000,145965.25,USB,LSB,REV,0,0");

    station->prepareMainSatellite(satellite("SO-50"));
    tick(1.0);
    // SO-50 is FM, so the store shows the SSB-only dialog and writes nothing; the restore puts the
    // backup back.
    station->frequencyStore().storeFrequencyData();
    station->frequencyStore().restoreFrequencyData();
    EXPECT_EQ(dialogs.texts(), QStringList({texts::kStored, texts::kSsbOnlyStore, texts::kRestored}));
    EXPECT_EQ(platform::readLines(session.folders.dataFolder + "Doppler.SQF")[0],
              "RS-44,435640.000,145965.25,USB,LSB,REV,0,0"); // the backup was made before the refusal
}

TEST_F(StationTest, RxTxStoreTakesTheUplinkCalibrationInOnceAndRetunes)
{
    write("KorrMod.SQF", {"0", "0"});
    start(true);
    station->prepareMainSatellite(satellite("RS-44"));
    tick(1.0);
    station->catTuning().changeUplinkCalibration(100);
    tick(1.0);
    const double rx = station->engine().state().rxKHz, tx = station->engine().state().txKHz;
    // The 100 Hz goes into the entry as 145965 + 0.1 = 145965.1, and both frequency fields are
    // written in short form, unlike the uplink-only store above.
    station->frequencyStore().storeFrequencyData();
    // The calibration now lives in the entry: the tuning stays where it was.
    EXPECT_EQ(platform::readLines(session.folders.dataFolder + "Doppler.SQF")[0],
              "RS-44,435640,145965.1,USB,LSB,REV,0,0");
    EXPECT_EQ(station->engine().uplinkCalibration(satellite("RS-44")).hz, 0);
    macros.clear();
    tick(1.0);
    EXPECT_NEAR(station->engine().state().rxKHz, rx, 1e-9);
    EXPECT_NEAR(station->engine().state().txKHz, tx, 1e-9);
    // The store cleared the last-sent reference: the radio is tuned again at once.
    EXPECT_EQ(macros, QStringList{"SF" + frequencyText(rx) + " " + frequencyText(tx)});
}

TEST_F(StationTest, CorrectionModeFileWithOtherValuesIsTakenAsTheFirstChoices)
{
    // Values outside the choices fall back to the first ones instead of failing.
    write("KorrMod.SQF", {"7", "-1"});
    start();
    EXPECT_EQ(station->engine().correction().mode, CorrectionMode::UplinkAndDownlink);
    EXPECT_EQ(station->engine().correction().display, SecondLine::DopplerShift);
    EXPECT_EQ(station->panel().correctionStatus, " Doppl.Corr.: Upl/Dwnl");
    write("KorrMod.SQF", {"one", "0"}); // no number: still unreadable
    // Read directly, without a station.
    EXPECT_THROW(CorrectionSettings::read(session.folders.dataFolder), platform::SettingsError);
}

TEST_F(StationTest, IntervalsNeverBelowZeroAndStoredInExponentForm)
{
    start();
    // The SSB interval stops at 0 instead of going negative, and the active interval shows 0 too.
    station->catTuning().changeInterval(false, -100);
    EXPECT_EQ(station->engine().state().intervalSsbHz, 0);
    EXPECT_EQ(station->engine().state().activeIntervalHz, 0);
    station->catTuning().changeInterval(true, 10);
    station->catTuning().storeInterval(true);
    // The value 1010, written with a leading space, fourteen decimals and a four-digit exponent.
    EXPECT_EQ(platform::readLines(session.folders.dataFolder + "IntVCat.SQF"),
              QStringList{" 1.01000000000000E+0003"});
}

TEST_F(StationTest, ManualFrequencyChecksBothFieldsAndEndsWithCatOff)
{
    start(true);
    station->prepareMainSatellite(satellite("RS-44"));
    // Each rejected entry raises one dialog and leaves CAT on; only the third pair, both fields
    // valid, is sent, and it switches CAT off.
    station->catTuning().executeManualFrequency("146000", "", false);
    station->catTuning().executeManualFrequency("145900", "99", true);
    EXPECT_EQ(dialogs.texts(), QStringList({texts::kInvalidRx, texts::kInvalidTx}));
    EXPECT_TRUE(station->catOn());
    station->catTuning().executeManualFrequency("145900", "435100", true);
    EXPECT_FALSE(station->catOn());
    EXPECT_TRUE(macros.contains("SF0145900.000 0435100.000"));
}

TEST_F(StationTest, CatServerRouteKeepsTheBrandsFmClass)
{
    write("Doppler.SQF", {"ISS (ZARYA),145825.000,145825.000,PKT,PKT,NOR,0,0"});
    // The station is rebuilt for each brand with TRX.SQF rewritten; PKT falls in the FM interval
    // class only for Yaesu.
    for (const auto &[brand, fmClass] : {std::pair{"Yaesu", true}, std::pair{"Kenwood", false}}) {
        write("TRX.SQF", {brand});
        start(true);
        station->prepareMainSatellite(satellite("ISS (ZARYA)"));
        tick(1.0);
        // Two ticks, as the modes follow on the second one.
        tick(1.0);
        const auto &state = station->engine().state();
        EXPECT_EQ(state.activeIntervalHz == state.intervalFmHz, fmClass) << brand;
    }
}
