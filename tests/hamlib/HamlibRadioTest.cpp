// The running tracker tunes Hamlib's dummy radio through rigctld: the
// Doppler-corrected downlink on the receive VFO, the uplink on the split VFO,
// the entry's modes, PTT; a dial turned on the radio is followed.

#include "TrackerWithRig.h"

using namespace velkora;
using namespace velkora::hamlibtest;

namespace {

using RigThroughDaemon = TrackerWithRig;

} // namespace

TEST_F(RigThroughDaemon, TunesThePassAndFollowsATurnedDial)
{
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
    ASSERT_TRUE(tracker.radio().catOn());
    ticks(4);
    const radio::TuningState &tuning = tracker.radio().engine().state();
    const tracker::TrackState &state = tracker.engine().mainState();
    const double shift = -state.rangeRate / 299792.486;
    // Downlink and uplink in whole hertz, corrected for the range rate.
    EXPECT_NEAR(rigKHz("f"), 145950 * (1 + shift), 0.05);
    EXPECT_NEAR(rigKHz("i"), 435100 / (1 + shift), 0.15);
    EXPECT_EQ(rig.query("s"), QStringList({"1", "TX"}));
    EXPECT_EQ(rig.query("m").value(0), "USB");
    EXPECT_EQ(rig.query("x").value(0), "LSB");

    // The operator turns the dial 2 kHz up: the tracker takes it as its passband offset and goes on from there.
    const double turned = rigKHz("f") + 2.0;
    rig.query("F " + QString::number(std::llround(turned * 1000)));
    ticks(1);
    EXPECT_NEAR(tuning.passbandOffsetKHz, 2.0, 0.01);
    ticks(3);
    EXPECT_NEAR(rigKHz("f"), tuning.rxKHz, 0.05); // within the retune interval
    EXPECT_NEAR(tuning.rxKHz - 145950 * (1 + -tracker.engine().mainState().rangeRate / 299792.486), 2.0, 0.05);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
}

TEST_F(RigThroughDaemon, RxTxSwitchKeysTheRadioAndCatOffLeavesItAsItIs)
{
    ticks(3);
    tracker.radio().setTransmit(true);
    EXPECT_EQ(rig.query("t"), QStringList{"1"});
    tracker.radio().setTransmit(false);
    EXPECT_EQ(rig.query("t"), QStringList{"0"});
    const QStringList before = rig.query("f") + rig.query("m") + rig.query("s");
    tracker.toggleCat();
    ASSERT_FALSE(tracker.radio().catOn());
    ticks(3);
    EXPECT_EQ(rig.query("f") + rig.query("m") + rig.query("s"), before);
}

TEST_F(RigThroughDaemon, TheSatellitesSubToneGoesOnThroughTheDaemon)
{
    // SubTone.SQF gives the space station 67.0 Hz; the "T" switch turns it on, and off again.
    ticks(3);
    tracker.radio().stepTone();
    ASSERT_EQ(tracker.radio().toneLabel(), "T1");
    EXPECT_EQ(rig.query("c"), QStringList{"670"});
    EXPECT_EQ(rig.query("u TONE"), QStringList{"1"});
    tracker.radio().stepTone();
    EXPECT_EQ(tracker.radio().toneLabel(), "T0");
    EXPECT_EQ(rig.query("u TONE"), QStringList{"0"});
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
}
