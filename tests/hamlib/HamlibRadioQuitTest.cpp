// Quitting leaves a radio behind rigctld as it is: PTT and tone are switched
// off only when the tracker switched them on, and nothing is reported at quit.

#include "TrackerWithRig.h"

using namespace velkora;
using namespace velkora::hamlibtest;

namespace {

// The daemon through a proxy that records what the tracker asks.
class RecordedRig : public TrackerWithRig {
protected:
    FaultProxy proxy{rig.port(), {}};
    QString rigAddress() override { return proxy.address(); }

    QStringList requestsAtQuit()
    {
        const qsizetype before = proxy.requests().size();
        tracker::runShutdown(tracker.session(), tracker::QuitPath::QuitMenu, false, tracker.shutdownHooks());
        return proxy.requests().mid(before);
    }
};

// A radio whose PTT the daemon cannot key (no PTT type given).
class RecordedRigWithoutPtt : public RecordedRig {
protected:
    QStringList rigArguments() override { return {}; }
};

} // namespace

TEST_F(RecordedRigWithoutPtt, QuitSendsNothingTheTrackerDidNotSwitch)
{
    ticks(3);
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
    const QStringList atQuit = requestsAtQuit();
    EXPECT_TRUE(atQuit.filter("set_ptt").isEmpty()) << atQuit.join(" | ").toStdString();
    EXPECT_TRUE(atQuit.filter("set_func TONE").isEmpty()) << atQuit.join(" | ").toStdString();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
}

TEST_F(RecordedRig, QuitSwitchesBackWhatTheTrackerSwitchedOn)
{
    ticks(3);
    tracker.radio().stepTone(); // T1: the space station's 67.0 Hz on
    ASSERT_EQ(rig.query("u TONE"), QStringList{"1"});
    tracker.radio().setTransmit(true);
    ASSERT_EQ(rig.query("t"), QStringList{"1"});

    const QStringList atQuit = requestsAtQuit();
    EXPECT_EQ(atQuit.filter("set_ptt"), QStringList{"+\\set_ptt 0"});
    EXPECT_EQ(atQuit.filter("set_func TONE"), QStringList{"+\\set_func TONE 0"});
    EXPECT_EQ(rig.query("t"), QStringList{"0"});
    EXPECT_EQ(rig.query("u TONE"), QStringList{"0"});
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
}
