// Faults between the tracker and rigctld: no daemon at start, a daemon that
// stops mid-pass and comes back, error and unreadable replies, a refused
// frequency. Each is told once, tracking goes on, and the daemon is tried
// again by itself until it answers; CAT on tries it at once.

#include "TrackerWithRig.h"

#include <QFile>

using namespace velkora;
using namespace velkora::hamlibtest;

namespace {

QStringList containing(const QStringList &texts, const QString &part) { return texts.filter(part); }

class NoDaemonAtStart : public TrackerWithRig {
protected:
    bool daemonAtStart() override { return false; }
};

} // namespace

TEST_F(NoDaemonAtStart, IsNamedOnceAndTakenUpWhenItStarts)
{
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith("No connection to the Hamlib daemon rigctld at " + rig.address()))
        << dialogs.texts().first().toStdString();
    EXPECT_FALSE(tracker.radio().catOn());
    ticks(3);
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_GT(tracker.engine().mainState().elevation, -90); // tracking went on

    // Nobody clicks "C": the daemon is found once it runs, and CAT goes on.
    ASSERT_TRUE(rig.start(rigArguments())) << rig.error().toStdString();
    ASSERT_TRUE(rejoined()) << dialogs.texts().join(" | ").toStdString();
    EXPECT_EQ(dialogs.texts().last(), "The Hamlib daemon rigctld at " + rig.address() + " answers again; CAT control is on.");
    ASSERT_TRUE(tracker.radio().catOn());
    ticks(3);
    EXPECT_NEAR(rigKHz("f"), tracker.radio().engine().state().rxKHz, 0.05);
    EXPECT_EQ(rig.query("m").value(0), "USB");
    EXPECT_EQ(dialogs.texts().size(), 2);
}

TEST_F(NoDaemonAtStart, CatOnTriesTheDaemonAtOnce)
{
    ASSERT_TRUE(rig.start(rigArguments())) << rig.error().toStdString();
    tracker.toggleCat();
    ASSERT_TRUE(tracker.radio().catOn()) << dialogs.texts().join(" | ").toStdString();
    ticks(3);
    EXPECT_NEAR(rigKHz("f"), tracker.radio().engine().state().rxKHz, 0.05);
    EXPECT_EQ(dialogs.texts().size(), 1);
}

namespace {

using DaemonFaults = TrackerWithRig;

class WithoutPtt : public TrackerWithRig {
protected:
    QStringList rigArguments() override { return {}; }
};

// The daemon, reached through a proxy that answers some commands itself.
class ProxiedDaemon : public TrackerWithRig {
protected:
    virtual QString cannedReply(const QString &line) = 0;
    FaultProxy proxy{rig.port(), [this](const QString &line) { return cannedReply(line); }};
    QString rigAddress() override { return proxy.address(); }
};

class UnreadableDial : public ProxiedDaemon {
protected:
    QString cannedReply(const QString &line) override
    {
        return line.startsWith("+\\get_freq") ? "get_freq:\nFrequency: 14S950000\nRPRT 0\n" : QString();
    }
};

// The radio refuses a downlink above 145.9 MHz, as an out-of-band frequency.
class RefusingRadio : public ProxiedDaemon {
protected:
    QString cannedReply(const QString &line) override
    {
        if (!line.startsWith("+\\set_freq ") || line.section(' ', 1).trimmed().toLongLong() <= 145900000)
            return {};
        return "set_freq: " + line.section(' ', 1).trimmed() + "\nRPRT -9\n";
    }
};

class OldSettingsFolder : public TrackerWithRig {
protected:
    bool catOnAtStart() override { return false; }
    void adjustSettings(const QString &root) override { QFile::remove(root + "HamlibRig.SQF"); }
};

} // namespace

TEST_F(DaemonFaults, DaemonRestartedMidPassIsFoundWithinTwoTicksAndPrimedAgain)
{
    ticks(3);
    ASSERT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();
    rig.stop();
    ticks(2);
    ASSERT_EQ(containing(dialogs.texts(), "No connection to the Hamlib daemon rigctld at " + rig.address()).size(), 1)
        << dialogs.texts().join("\n").toStdString();
    EXPECT_FALSE(tracker.radio().catOn());
    ticks(3);
    EXPECT_EQ(dialogs.texts().size(), 1);

    // A new daemon knows nothing of the pass: it gets the modes, the split and the frequencies again.
    ASSERT_TRUE(rig.start(rigArguments())) << rig.error().toStdString();
    ASSERT_TRUE(rejoined()) << dialogs.texts().join(" | ").toStdString();
    EXPECT_TRUE(tracker.radio().catOn());
    EXPECT_EQ(rig.query("m").value(0), "USB");
    EXPECT_EQ(rig.query("x").value(0), "LSB");
    EXPECT_EQ(rig.query("s"), QStringList({"1", "TX"}));
    ticks(2);
    EXPECT_NEAR(rigKHz("f"), tracker.radio().engine().state().rxKHz, 0.05);
    EXPECT_EQ(dialogs.texts().size(), 2) << dialogs.texts().join("\n").toStdString();
}

TEST_F(WithoutPtt, AnErrorReplyIsToldOnceAndNeverReadAsAFrequency)
{
    ticks(3);
    for (int i = 0; i < 3; ++i) {
        tracker.radio().setTransmit(true);
        tracker.radio().setTransmit(false);
        ticks(1);
    }
    const QStringList told = containing(dialogs.texts(), "answered \"set_ptt\" with the error RPRT -");
    EXPECT_EQ(told.size(), 1) << dialogs.texts().join("\n").toStdString();
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(tracker.radio().catOn());
}

TEST_F(UnreadableDial, AnUnreadableReplyIsToldOnceAndNeverReadAsAFrequency)
{
    ticks(6);
    EXPECT_EQ(containing(dialogs.texts(), "sent a reply to \"get_freq\" that cannot be read").size(), 1)
        << dialogs.texts().join("\n").toStdString();
    EXPECT_EQ(tracker.radio().engine().state().passbandOffsetHz, 0);
    EXPECT_TRUE(tracker.radio().catOn());
}

TEST_F(RefusingRadio, ARefusedFrequencyIsToldOnceAndTheNextEntryWorks)
{
    ticks(5);
    EXPECT_EQ(containing(dialogs.texts(), "refused the frequency 01459").size(), 1)
        << dialogs.texts().join("\n").toStdString();
    EXPECT_EQ(dialogs.texts().size(), 1);
    ASSERT_TRUE(tracker.radio().catOn());
    tracker.radio().catTuning().chooseEntry(1); // the FM entry on 145800 kHz
    ticks(3);
    EXPECT_NEAR(rigKHz("f"), 145800, 5);
    EXPECT_EQ(dialogs.texts().size(), 1);
}

TEST_F(OldSettingsFolder, GetsTheDaemonAddressFileAndKeepsItsOwnFiles)
{
    const QString root = xdg.configHome() + "/Velkora/";
    platform::SettingsReader reader(root + "HamlibRig.SQF");
    EXPECT_EQ(reader.text(), "localhost:4532");
    EXPECT_EQ(platform::SettingsReader(root + "TRX.SQF").text(), "Hamlib");
    // Start-up names what it put back, and only that.
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().endsWith("\nHamlibRig.SQF")) << dialogs.texts().first().toStdString();
}
