// Yaesu and Kenwood radios under the running tracker, worked from the main
// window as a user works them: keys pressed into the window, the File menu.

#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/FakeKenwoodRadio.h"
#include "support/FakeYaesuRadio.h"
#include "support/RadioOnCom5.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"
#include "trackerapp/ui/SwitchLabel.h"

#include <QAction>
#include <QFile>
#include <QStatusBar>
#include <QToolButton>
#include <QTest>

#include <memory>

using namespace velkora;
using testsupport::FakeKenwoodRadio;
using testsupport::FakeYaesuRadio;

namespace {

class RadioWindow : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::PtyPeer peer;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraRadioWindowTest"};
    std::unique_ptr<trackerapp::MainWindow> window;

    // The tracker started on the delivered settings with this radio on COM5,
    // CAT on, the satellite chosen and tracked past its priming.
    void start(const QString &brand, const QString &parameterFile, const QStringList &parameters,
               const char *satellite)
    {
        const QString root = xdg.configHome() + "/Velkora/";
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        // COM5 is a link to the radio's pseudo-terminal that goes when the radio is unplugged.
        QFile::link(peer.slavePath(), radioLink());
        testsupport::RadioOnCom5{brand, parameterFile, parameters, 10}.writeTo(root, radioLink());

        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        window = std::make_unique<trackerapp::MainWindow>(tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker.showWindow());
        window->showSession();
        ASSERT_TRUE(tracker.radio().portOpen()) << dialogs.texts().join(' ').toStdString();
        tracker.chooseMainSatellite(satellite);
        for (int i = 0; i < 3; ++i) {
            clock.advanceSeconds(1);
            window->tick();
        }
        ASSERT_TRUE(tracker.radio().catOn());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    QString radioLink() const { return xdg.root() + "/radio1"; }
    // The adapter pulled out: the device goes and its path with it, as /dev/ttyUSB0 does.
    void unplug()
    {
        QFile::remove(radioLink());
        peer.close();
    }

    // Where a key the user presses goes: the focused widget of the active window.
    void press(Qt::Key key)
    {
        QWidget *target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        ASSERT_EQ(target->window(), window.get());
        QTest::keyClick(target, key);
    }

    trackerapp::SwitchLabel *switchLabel(const QStringList &texts)
    {
        for (trackerapp::SwitchLabel *label : window->findChildren<trackerapp::SwitchLabel *>())
            if (texts.contains(label->text()))
                return label;
        return nullptr;
    }
    QString catLabel()
    {
        trackerapp::SwitchLabel *label = switchLabel({"C+", "C-"});
        return label ? label->text() : QString();
    }

    QAction *action(const QString &text)
    {
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    const radio::TuningState &tuning() { return tracker.radio().engine().state(); }
};

} // namespace

TEST_F(RadioWindow, Ft817EscapeSwapsTheVfosAndPlusMinusMoveTheReceiveCorrection)
{
    FakeYaesuRadio radio{peer, true};
    start("Yaesu", "YaesuPar.SQF", {"$01", "$01", "4800", "FT-817"}, "AO-73");
    ASSERT_TRUE(tuning().passbandTuning);
    radio.newCommands();

    // "+" and "-": the receive correction of a single-receiver radio, sent at once on VFO A.
    press(Qt::Key_Plus);
    EXPECT_EQ(tuning().rxCorrection.hz, 10);
    EXPECT_EQ(tracker.radio().engine().uplinkCalibration(tracker.radio().catTuning().calibrationSatellite()).hz, 0);
    EXPECT_EQ(radio.newCommands(1).size(), 1); // the receive frequency alone, once it has arrived
    EXPECT_NEAR(radio.state().kHz[FakeYaesuRadio::Main], tuning().rxKHz, 0.005);
    press(Qt::Key_Minus);
    EXPECT_EQ(tuning().rxCorrection.hz, 0);
    radio.newCommands();

    // Escape: CAT off, VFO A/B swapped, CAT on again with the send counter at 0.
    const bool onVfoB = radio.state().vfoB;
    press(Qt::Key_Escape);
    const QStringList commands = radio.newCommands(2);
    EXPECT_EQ(commands.mid(0, 2), QStringList({"8080808080", "0000000081"})) << commands.join(' ').toStdString();
    EXPECT_NE(radio.state().vfoB, onVfoB);
    EXPECT_EQ(catLabel(), "C+");
    EXPECT_TRUE(tracker.radio().catOn());
    EXPECT_EQ(tuning().sendCounter, 0);
}

TEST_F(RadioWindow, Ts790PassbandStepReturnsToTheReceiveSideFirst)
{
    FakeKenwoodRadio radio{peer, true};
    start("Kenwood", "KenwoodPar.SQF", {"TS-790", "4800", "0", "TraceOff"}, "AO-73");
    ASSERT_TRUE(tuning().passbandTuning);
    radio.newCommands();
    const double uplink = radio.state().kHz[0];
    radio.setSide(0); // control left on the transmit side

    press(Qt::Key_Up);
    const QStringList commands = radio.newCommands(2);
    ASSERT_EQ(commands.size(), 2) << commands.join(' ').toStdString() << dialogs.texts().join(' ').toStdString();
    EXPECT_EQ(commands[0], "DC1;");
    EXPECT_TRUE(commands[1].startsWith("FA0014596")) << commands[1].toStdString();
    EXPECT_NEAR(radio.state().kHz[1], tuning().rxKHz, 0.010); // the receive band took the step
    EXPECT_DOUBLE_EQ(radio.state().kHz[0], uplink);          // the transmit band kept its frequency
}

TEST_F(RadioWindow, SatModeOffMenuSwitchesCatOffAndTheRadioOutOfSatelliteMode)
{
    FakeKenwoodRadio radio{peer, false};
    radio.setFrequency(0, 145900);
    start("Kenwood", "KenwoodPar.SQF", {"TS-2000", "9600", "0", "TraceOff"}, "AO-73");
    QAction *satelliteModeOff = action("&Sat mode off");
    ASSERT_NE(satelliteModeOff, nullptr);
    ASSERT_TRUE(satelliteModeOff->isEnabled());
    radio.newCommands();

    satelliteModeOff->trigger();
    EXPECT_EQ(radio.newCommands(1), QStringList({"SA0010000;"}));
    EXPECT_FALSE(tracker.radio().catOn());
    EXPECT_EQ(catLabel(), "C-");
}

TEST_F(RadioWindow, SatModeOffMenuIsDisabledForAnFt736r)
{
    FakeYaesuRadio radio{peer};
    start("Yaesu", "YaesuPar.SQF", {"$1E", "$2E", "4800", "FT-736R"}, "AO-73");
    QAction *satelliteModeOff = action("&Sat mode off");
    ASSERT_NE(satelliteModeOff, nullptr);
    EXPECT_FALSE(satelliteModeOff->isEnabled());
}

TEST_F(RadioWindow, ToneSwitchCyclesThroughTheSatellitesTonesOnATs790)
{
    FakeKenwoodRadio radio{peer, true};
    start("Kenwood", "KenwoodPar.SQF", {"TS-790", "4800", "0", "TraceOff"}, "SO-50"); // 67.0 and 74.4 Hz
    trackerapp::SwitchLabel *tone = switchLabel({"T0", "T1", "T2"});
    ASSERT_NE(tone, nullptr);
    ASSERT_EQ(tone->text(), "T0"); // the delivered start setting
    radio.newCommands();

    const struct {
        const char *label;
        QStringList commands;
    } steps[] = {
        {"T1", {"DC0;", "TO1;", "TN01;", "DC1;"}},
        {"T2", {"DC0;", "TN03;", "DC1;"}},
        {"T0", {"DC0;", "TO0;", "DC1;", "TN39;"}},
        {"T1", {"DC0;", "TO1;", "TN01;", "DC1;"}},
    };
    for (const auto &step : steps) {
        QTest::mouseClick(tone, Qt::LeftButton);
        EXPECT_EQ(tone->text(), step.label);
        EXPECT_EQ(radio.newCommands(step.commands.size()), step.commands) << step.label;
    }

    // A satellite with one tone line: T1 gives its tone, the next click T0.
    tracker.chooseMainSatellite("ISS (ZARYA)");
    // The tone follows the modes, once the radio is primed for the new satellite.
    QString primed;
    for (int i = 0; i < 4 && !primed.contains("TN01;"); ++i) {
        window->tick();
        primed += radio.newCommands().join("");
    }
    EXPECT_EQ(tone->text(), "T1");
    EXPECT_TRUE(primed.contains("DC0;TO1;TN01;DC1;")) << primed.toStdString();
    QTest::mouseClick(tone, Qt::LeftButton);
    EXPECT_EQ(tone->text(), "T0");
    EXPECT_EQ(radio.newCommands(4), QStringList({"DC0;", "TO0;", "DC1;", "TN39;"}));
}

TEST_F(RadioWindow, RxTxSwitchKeysAYaesuAndTellsWhenTheReceiveCommandCannotGo)
{
    FakeYaesuRadio radio{peer};
    start("Yaesu", "YaesuPar.SQF", {"$11", "$21", "4800", "FT-847"}, "AO-73");
    QTest::mouseDClick(window->statusBar(), Qt::LeftButton); // shows the RX/TX switch
    auto *rxTx = window->findChild<QToolButton *>("RxTx");
    ASSERT_NE(rxTx, nullptr);
    ASSERT_TRUE(rxTx->isVisible());
    radio.newCommands();

    QTest::mouseClick(rxTx, Qt::LeftButton);
    EXPECT_EQ(rxTx->text(), "TX");
    EXPECT_EQ(radio.newCommands(1), QStringList({"0000000008"}));
    QTest::mouseClick(rxTx, Qt::LeftButton);
    EXPECT_EQ(rxTx->text(), "RX");
    EXPECT_EQ(radio.newCommands(1), QStringList({"0000000088"}));
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(' ').toStdString();

    // Keyed, then the adapter is pulled: the switch returns to RX and says the radio may still transmit.
    QTest::mouseClick(rxTx, Qt::LeftButton);
    EXPECT_EQ(radio.newCommands(1), QStringList({"0000000008"}));
    unplug();
    QTest::mouseClick(rxTx, Qt::LeftButton);
    EXPECT_EQ(rxTx->text(), "RX");
    EXPECT_TRUE(dialogs.texts().join('\n').contains("may still be transmitting"))
        << dialogs.texts().join(' ').toStdString();
}
