// Faults between the tracker and rigctld: no daemon at start, a daemon that
// stops mid-pass, error and unreadable replies, a refused frequency. Each is
// told once, tracking goes on, and CAT on tries the daemon again.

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

TEST_F(NoDaemonAtStart, IsNamedOnceAndCatOnTriesAgain)
{
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts().first().startsWith("No connection to the Hamlib daemon rigctld at " + rig.address()))
        << dialogs.texts().first().toStdString();
    EXPECT_FALSE(tracker.radio().catOn());
    ticks(3);
    EXPECT_EQ(dialogs.texts().size(), 1);
    EXPECT_GT(tracker.engine().mainState().elevation, -90); // tracking went on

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

TEST_F(DaemonFaults, DaemonStoppingMidPassIsFoundWithinTwoTicks)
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
