/*
 * Checks DopplerEngine against hand-worked numbers: the shifts and tuned frequencies for each
 * correction mode and transponder kind, the passband offset and how it moves the uplink, when a
 * retune falls due, the clamping of corrections, dial readings turned into passband offsets, the
 * layout of the display lines, and manual frequency limits. Each test builds its frequencies with
 * activeFor, feeds a range rate in km/s to compute, and reads the results back from state().
 */
#include "radio/DopplerEngine.h"
#include "radio/NumberFormat.h"
#include "radio/CatTuningModel.h"

#include <gtest/gtest.h>

using namespace velkora::radio;

namespace {

// Builds the active frequencies from a one-entry table named "S" with USB/LSB modes and zero
// converter offsets. setTransponderSign has to follow selectEntry, because it is what turns the
// NOR/REV field into the sign the engine applies.
ActiveFrequencies activeFor(double down, double up, const char *transponder = "NOR")
{
    ActiveFrequencies a;
    selectEntry(FrequencyTable::fromLines({QString("S,%1,%2,USB,LSB,%3,0,0").arg(down).arg(up).arg(transponder)}),
                "S", a);
    a.setTransponderSign();
    return a;
}

} // namespace

TEST(Doppler, EachModeAndTransponderKindAtFiveKmPerSecond)
{
    // Worked by hand: 435000 kHz down and 145900 kHz up shift by 7.255 and
    // 2.433 kHz at 5 km/s. A side that carries the whole correction also makes
    // up the other side's shift: against it through an inverting (REV)
    // transponder, with it through a non-inverting (NOR) one.
    struct Case {
        const char *transponder;
        CorrectionMode mode;
        double rangeRate;
        double rx, tx;
    } cases[] = {
        {"NOR", CorrectionMode::UplinkAndDownlink, 5, 434992.745, 145902.433},
        {"NOR", CorrectionMode::UplinkAndDownlink, -5, 435007.255, 145897.567},
        {"NOR", CorrectionMode::Uplink, 5, 435000, 145909.688},   // 145900 + 2.433 + 7.255
        {"NOR", CorrectionMode::Uplink, -5, 435000, 145890.312},  // 145900 - 2.433 - 7.255
        {"NOR", CorrectionMode::Downlink, 5, 434990.312, 145900}, // 435000 - 7.255 - 2.433
        {"NOR", CorrectionMode::Downlink, -5, 435009.688, 145900},
        {"REV", CorrectionMode::UplinkAndDownlink, 5, 434992.745, 145902.433},
        {"REV", CorrectionMode::UplinkAndDownlink, -5, 435007.255, 145897.567},
        {"REV", CorrectionMode::Uplink, 5, 435000, 145895.178},   // 145900 + 2.433 - 7.255
        {"REV", CorrectionMode::Uplink, -5, 435000, 145904.822},
        {"REV", CorrectionMode::Downlink, 5, 434995.178, 145900}, // 435000 - 7.255 + 2.433
        {"REV", CorrectionMode::Downlink, -5, 435004.822, 145900},
    };
    // Each case gets a fresh engine, so no shift or drift is carried over from the case before.
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.transponder << " mode " << int(c.mode) << " at " << c.rangeRate);
        const ActiveFrequencies a = activeFor(435000, 145900, c.transponder);
        DopplerEngine engine;
        engine.correction().mode = c.mode;
        // The first compute has no earlier tick to measure drift against. The second, at the same
        // range rate, leaves the drift at zero, so only the shifts themselves show in rx and tx.
        engine.compute(c.rangeRate, a, 1);
        engine.compute(c.rangeRate, a, 1); // no drift since the last tick
        // A positive range rate lowers the received downlink and raises the uplink sent; a
        // negative one does the reverse, by the same amounts.
        EXPECT_DOUBLE_EQ(engine.state().dopplerDownKHz, c.rangeRate > 0 ? -7.255 : 7.255);
        EXPECT_DOUBLE_EQ(engine.state().dopplerUpKHz, c.rangeRate > 0 ? 2.433 : -2.433);
        EXPECT_NEAR(engine.state().rxKHz, c.rx, 1e-9);
        EXPECT_NEAR(engine.state().txKHz, c.tx, 1e-9);
        // The radio reporting the receive frequency just sent is no turn of the dial.
        EXPECT_TRUE(engine.applyDialReading(frequencyText(c.rx), a, false));
        // The call reports true, but a reading equal to the computed receive frequency leaves the
        // passband offset at zero.
        EXPECT_EQ(engine.state().passbandOffsetHz, 0);
    }
    // The drift is the change in downlink shift between two ticks: 435000 × 0.001 / 299792.458 is
    // about 1.45 Hz, which comes out as 0.001 kHz.
    DopplerEngine approaching;
    const ActiveFrequencies a = activeFor(435000, 145900);
    approaching.compute(-5, a, 1);
    approaching.compute(-5.001, a, 1);
    EXPECT_NEAR(approaching.state().dopplerDriftKHz, 0.001, 1e-9);
}

TEST(Doppler, PassbandOffsetMovesUplinkByTransponderKind)
{
    for (const auto &[transponder, txShift] : {std::pair{"REV", -1.0}, std::pair{"NOR", 1.0}}) {
        const ActiveFrequencies a = activeFor(435000, 145900, transponder);
        DopplerEngine engine;
        // A range rate of zero gives no shift, so the 1000 Hz step alone shows: rx rises by 1 kHz,
        // and tx falls by 1 kHz through REV or rises by 1 kHz through NOR.
        engine.compute(0, a, 1);
        engine.stepPassband(1000);
        engine.recomputeForStep(a, 1);
        EXPECT_NEAR(engine.state().rxKHz, 435001, 1e-9) << transponder;
        EXPECT_NEAR(engine.state().txKHz, 145900 + txShift, 1e-9) << transponder;
    }
}

TEST(Doppler, RetuneOnlyOnceTheIntervalIsReached)
{
    const ActiveFrequencies a = activeFor(435000, 145900);
    DopplerEngine engine;
    // The retune threshold here is 50 Hz. A receive frequency 40 Hz from the last sent reference
    // is not due, and one 50 Hz away is.
    engine.state().activeIntervalHz = 50;
    engine.compute(0, a, 1);
    engine.state().lastSentReferenceKHz = 435000;
    engine.state().rxKHz = 435000.040;
    EXPECT_FALSE(engine.retuneDue());
    engine.state().rxKHz = 435000.050;
    EXPECT_TRUE(engine.retuneDue());
    engine.state().rxKHz = 435000;
    // forceOnce makes a retune due even with no change, and the first retuneDue consumes it, so
    // the next call reports false.
    engine.state().forceOnce = true;
    EXPECT_TRUE(engine.retuneDue());
    EXPECT_FALSE(engine.retuneDue());
}

TEST(Doppler, CorrectionsClampAndVOffClearsThem)
{
    DopplerEngine engine;
    // Corrections clamp to ±50000 Hz. The uplink calibration is kept per satellite index, so index
    // 4 stays at zero while index 3 is set.
    engine.changeReceiveCorrection(60000);
    EXPECT_EQ(engine.state().rxCorrection.hz, 50000);
    engine.changeUplinkCalibration(3, -70000);
    EXPECT_EQ(engine.uplinkCalibration(3).hz, -50000);
    EXPECT_EQ(engine.uplinkCalibration(4).hz, 0);
    engine.correction().mode = CorrectionMode::Downlink;
    engine.stepPassband(500);
    // Switching passband tuning off resets the correction mode to UplinkAndDownlink and zeroes
    // both the passband offset and the receive correction.
    engine.setPassbandTuning(false);
    EXPECT_EQ(engine.correction().mode, CorrectionMode::UplinkAndDownlink);
    EXPECT_EQ(engine.state().passbandOffsetHz, 0);
    EXPECT_EQ(engine.state().rxCorrection.hz, 0);
}

TEST(Doppler, DialReadingBecomesThePassbandOffset)
{
    const ActiveFrequencies a = activeFor(435000, 145900);
    DopplerEngine engine;
    engine.compute(5, a, 1);
    engine.compute(5, a, 1); // downlink shift -7.255, no drift since the last tick
    // Dial readings are eleven-character texts padded with a leading zero. A reading equal to
    // lastRxText reports false; a reading 1 kHz higher becomes a 1000 Hz passband offset.
    engine.state().lastRxText = "0434992.745";
    EXPECT_FALSE(engine.applyDialReading("0434992.745", a, false));
    EXPECT_TRUE(engine.applyDialReading("0434993.745", a, false));
    EXPECT_EQ(engine.state().passbandOffsetHz, 1000);
    // A reading far outside the downlink window still reports true, but it does not change the
    // offset.
    EXPECT_TRUE(engine.applyDialReading("0145000.000", a, false)); // outside the window: ignored
    EXPECT_EQ(engine.state().passbandOffsetHz, 1000);
}

TEST(FrequencyLines, LayoutOfBothLines)
{
    DopplerEngine engine;
    engine.compute(5, activeFor(435000, 145900), 1);
    // The first line holds receive and transmit in fixed-width fields. The second line shows
    // either the shifts or the frequencies at the satellite, depending on the SecondLine choice.
    EXPECT_EQ(engine.firstLine(), " 434992.745  145902.433   ");
    EXPECT_EQ(engine.secondLine(SecondLine::DopplerShift, true), "   -7.255      2.433 ");
    EXPECT_EQ(engine.secondLine(SecondLine::FrequencyAtSatellite, true), " 435000.000  145900.000   ");

    // An entry with uplink 0 keeps txKHz at 0 and fills the transmit field with spaces.
    engine.compute(0, activeFor(10368000, 0), 1);
    EXPECT_EQ(engine.firstLine(), "10368000.000" + QString(15, ' '));
    EXPECT_EQ(engine.state().txKHz, 0);
}

TEST(NumberFormat, IntervalFileAndBandRatio)
{
    // formatExponent writes a sign column, a fifteen-digit mantissa and a signed four-digit
    // exponent.
    EXPECT_EQ(formatExponent(50), " 5.00000000000000E+0001");
    EXPECT_EQ(formatExponent(0.5), " 5.00000000000000E-0001");
    // bandRatio depends on the two bands: 3 with the downlink above the uplink in another band, 2
    // with it below, and 1 with both in the same band.
    EXPECT_EQ(DopplerEngine::bandRatio(activeFor(435000, 145900)), 3);
    EXPECT_EQ(DopplerEngine::bandRatio(activeFor(145900, 435000)), 2);
    EXPECT_EQ(DopplerEngine::bandRatio(activeFor(145900, 145990)), 1);
}

TEST(ManualFrequency, BandLimits)
{
    // Accepted ranges, as these cases bound them: 144000 up to below 146000, and 430000 up to
    // below 1300000. Text that is not a number, or empty text, is refused.
    double kHz = 0;
    for (const char *valid : {"145999.999", "144000", "430000", "1299999.9"})
        EXPECT_TRUE(validManualFrequency(valid, kHz)) << valid;
    for (const char *invalid : {"146000", "1300000", "143999.999", "abc", ""})
        EXPECT_FALSE(validManualFrequency(invalid, kHz)) << invalid;
}
