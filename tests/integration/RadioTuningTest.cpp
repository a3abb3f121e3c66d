// The tracker program tunes an ICOM radio on a pseudo-terminal: start-up opens
// the port from the settings and sends what CAT on sends, and the ticks send
// Doppler-corrected frequencies; the preview shows frequencies but sends
// nothing; the RX/TX switch keys the radio.

#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/FakeIcomRadio.h"
#include "support/FakeClock.h"
#include "support/RadioOnCom5.h"
#include "support/RecordingView.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "trackerapp/TrackerApp.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace velkora;

namespace {

class RadioTuning : public ::testing::Test {
protected:
    testsupport::TempXdg xdg;
    testsupport::PtyPeer peer;
    testsupport::FakeIcomRadio bus{peer};
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    testsupport::RecordingView view;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraRadioTest"};
    QString model = "IC-9100";
    QStringList startFrames; // what went to the radio during start-up
    QStringList startMessages; // what start-up is expected to say

    // Settings a test changes before the tracker starts.
    virtual void adjustSettings(const QString &) {}

    void SetUp() override
    {
        bus.addRadio(0x60, 145800, 437800);
        const QString root = xdg.configHome() + "/Velkora/";
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        testsupport::RadioOnCom5{.modelLines = {model}}.writeTo(root, peer.slavePath());
        adjustSettings(root);

        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        ASSERT_TRUE(tracker.showWindow());
        ASSERT_EQ(dialogs.texts(), startMessages) << dialogs.texts().join("\n").toStdString();
        ASSERT_TRUE(tracker.radio().portOpen());
        ASSERT_TRUE(tracker.radio().catOn());
        startFrames = bus.newFrames();
    }

    void ticks(int count)
    {
        for (int i = 0; i < count; ++i) {
            clock.advanceSeconds(1);
            tracker.tick(view);
        }
    }
};

} // namespace

TEST_F(RadioTuning, CatOnAtStartTunesTheMainSatelliteEveryTick)
{
    // The display arms one tick after start; from then on the radio follows the Doppler shift.
    ticks(3);
    const QStringList frames = bus.newFrames();
    const auto frequencyFrames = frames.filter(QRegularExpression("^FEFE6000 ?05"));
    EXPECT_FALSE(frequencyFrames.isEmpty()) << frames.join(" ").toStdString();
    const tracker::TrackState &state = tracker.engine().mainState();
    // The downlink the radio now has is the entry's downlink shifted by the range rate.
    const double shiftKHz = -state.rangeRate / 299792.486 * tracker.radio().active().downlinkKHz;
    const testsupport::FakeIcomRadio::Radio radio = bus.radio(0x60);
    const double received = std::max(radio.bands[0].kHz, radio.bands[1].kHz);
    EXPECT_NEAR(received, tracker.radio().active().downlinkKHz + shiftKHz, 0.05)
        << tracker.radio().panel().firstLine.toStdString();
}

TEST_F(RadioTuning, PreviewShowsCorrectedFrequenciesAndSendsNothing)
{
    ticks(3);
    bus.newFrames();
    preview::PassPreview &preview = tracker.preview();
    preview.open();
    tracker.previewOpened();
    EXPECT_EQ(tracker.radio().panel().firstLine, QString(27, ' '));
    EXPECT_EQ(tracker.radio().panel().secondLine, QString(25, ' '));
    preview.startTime().setValue(preview::StartField::Hour, 12);
    const preview::PreviewStart start = preview.start();
    ASSERT_TRUE(start.trackerTime.has_value());
    tracker.previewStarted(start.moment, view);
    QStringList shown;
    for (int i = 0; i < 20; ++i) {
        tracker.previewStep(+1, view);
        shown << tracker.radio().panel().firstLine;
    }
    shown.removeDuplicates();
    // The frequencies of each moment are shown: they change as the range rate does.
    EXPECT_GT(shown.size(), 1) << shown.join("|").toStdString();
    EXPECT_TRUE(shown.first().contains(QRegularExpression("\\d{6}\\.\\d{3}"))) << shown.first().toStdString();
    EXPECT_TRUE(bus.newFrames().isEmpty());
    // Ticks do nothing while the preview runs, so still nothing reaches the radio.
    ticks(2);
    EXPECT_TRUE(bus.newFrames().isEmpty());
}

TEST_F(RadioTuning, RxTxSwitchKeysTheTransmitAddress)
{
    tracker.radio().setTransmit(true);
    tracker.radio().setTransmit(false);
    const QStringList frames = bus.newFrames().replaceInStrings(" ", "");
    EXPECT_EQ(frames, QStringList({"FEFE60001C0001FD", "FEFE60001C0000FD"}));
}

namespace {

class SingleReceiverStart : public RadioTuning {
protected:
    SingleReceiverStart() { model = "IC-7000"; }
};

class DamagedFrequencyLine : public RadioTuning {
protected:
    DamagedFrequencyLine()
    {
        startMessages << "Doppler.SQF, line 4: the downlink \"437.80O\" is not a number; this entry is not used.";
    }
    void adjustSettings(const QString &root) override
    {
        // The main satellite's first entry.
        testsupport::setLine(root + "Doppler.SQF", 4, "ISS (ZARYA),437.80O,145990.000,FM,FM,NOR,0,0");
    }
};

class UnusualCorrectionMode : public RadioTuning {
protected:
    void adjustSettings(const QString &root) override { testsupport::setLine(root + "KorrMod.SQF", 1, "3"); }
};

} // namespace

TEST_F(SingleReceiverStart, CatOnAtStartSwitchesSplitOnAsAClickOnCDoes)
{
    // Without split the radio would transmit on VFO A, the downlink frequency.
    EXPECT_TRUE(startFrames.contains("FEFE60000F01FD")) << startFrames.join(" ").toStdString();
    tracker.toggleCat();
    bus.newFrames();
    tracker.toggleCat();
    EXPECT_TRUE(bus.newFrames().contains("FEFE60000F01FD"));
}

TEST_F(UnusualCorrectionMode, StartsAndCorrectsBothSides)
{
    // SetUp has checked that start-up went through without a message.
    EXPECT_EQ(tracker.radio().engine().correction().mode, radio::CorrectionMode::UplinkAndDownlink);
    ticks(3);
    const tracker::TrackState &state = tracker.engine().mainState();
    const radio::TuningState &tuning = tracker.radio().engine().state();
    EXPECT_NEAR(tuning.rxKHz, tracker.radio().active().downlinkKHz - state.rangeRate / 299792.486 *
                                                                         tracker.radio().active().downlinkKHz,
                0.002);
}

TEST_F(DamagedFrequencyLine, IsNamedOnceAndItsSatelliteIsNotTuned)
{
    ASSERT_EQ(tracker.radio().table().at(1).satelliteName, "ISS (ZARYA)");
    EXPECT_FALSE(tracker.radio().active().found);
    ticks(3);
    ASSERT_EQ(tracker.engine().mainSatellite(), tracker.session().elements.indexOf("ISS (ZARYA)"));
    // Neither band check nor frequencies: only what CAT on sends went out.
    for (const QString &f : startFrames + bus.newFrames())
        EXPECT_FALSE(f.contains(QRegularExpression("^FEFE6000(03|05)"))) << f.toStdString();
    EXPECT_EQ(dialogs.texts(), startMessages);
}
