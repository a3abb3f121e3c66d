// Two radios under the running tracker, worked from the main window: radio 2's
// DTR box in Radio Setup, the Options dialog's DTR-pin choice, and the RX/TX
// button at quit.

#include "platform/SettingsFile.h"
#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/FakeKenwoodRadio.h"
#include "support/FakeYaesuRadio.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace velkora;
using testsupport::FakeKenwoodRadio;
using testsupport::FakeYaesuRadio;

namespace {

// Members are constructed in declaration order, so both pty peers exist before the fake radios
// that use them, and dialogs and clock exist before the tracker that is given them.
class SecondRadioWindow : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::PtyPeer peer, peer2;
    FakeKenwoodRadio radio1{peer, false};
    FakeYaesuRadio radio2{peer2};
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraSecondRadioWindowTest"};
    // The window is created only in start(), so each test must call start before using it.
    std::unique_ptr<trackerapp::MainWindow> window;

    QString root() const { return xdg.configHome() + "/Velkora/"; }

    // A TS-2000 on COM5 and an FT-847 as radio 2 on COM6; antennas toggled by
    // DTR of radio 2's port when toggleAntennas.
    void start(bool toggleAntennas)
    {
        // The default settings tree is copied first; the writes below then replace single files
        // and lines.
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root()));
        // COM5 and COM6 map to the slave ends of the two ptys, where the fake radios answer.
        platform::SettingsWriter(root() + "ComPorts.SQF")
            .list({"5," + peer.slavePath(), "6," + peer2.slavePath()}).commit();
        testsupport::setLine(root() + "SatIni.SQF", 5, "5");
        testsupport::setLine(root() + "SatIni.SQF", 6, "10");
        testsupport::setLine(root() + "SatStart.SQF", 2, "+");
        testsupport::setLine(root() + "SatStart.SQF", 23, toggleAntennas ? "+" : "-");
        platform::SettingsWriter(root() + "TRX.SQF").text("Kenwood").commit();
        platform::SettingsWriter(root() + "KenwoodPar.SQF").list({"TS-2000", "9600", "0", "TraceOff"}).commit();
        // Radio 2 is configured as a Yaesu on port 6.
        platform::SettingsWriter(root() + "Radio2/TRX_Semi.SQF").list({"Yaesu", "6", "-"}).commit();
        platform::SettingsWriter(root() + "Radio2/YaesuParSemi.SQF").list({"$01", "$01", "9600", "FT-847"}).commit();

        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        window = std::make_unique<trackerapp::MainWindow>(tracker, dialogs, tracker.shutdownHooks());
        window->show();
        ASSERT_TRUE(tracker.showWindow());
        window->showSession();
        // The dialog texts are added to the failure output, so the reason the radio 2 port failed
        // to open is shown.
        ASSERT_TRUE(tracker.radio().radio2PortOpen()) << dialogs.texts().join(' ').toStdString();
    }

    QAction *action(const QString &text)
    {
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        // A null result means no action has this exact text, mnemonic included.
        return nullptr;
    }

    // Radio Setup opened from the Setup menu (the one showing: a closed one goes later).
    QDialog *openRadioSetup()
    {
        // Radio Setup is not modal: trigger() returns while it is open, so it can be searched for
        // right away.
        action("R&adio Setup")->trigger();
        // Only a visible dialog is returned, which skips Radio Setup dialogs closed in earlier
        // steps.
        for (QDialog *dialog : window->findChildren<QDialog *>())
            if (dialog->windowTitle() == "Radio Setup" && dialog->isVisible())
                return dialog;
        return nullptr;
    }
    static QCheckBox *dtrBox(QDialog &dialog)
    {
        auto *box = dialog.findChild<QCheckBox *>("radio2Dtr");
        EXPECT_TRUE(box);
        // A missing box is reported as a failure, and a new unchecked box parented to the dialog
        // is returned so callers never dereference null.
        return box ? box : new QCheckBox(&dialog);
    }
    static void chooseRadio2(QDialog &dialog, const QString &brand)
    {
        // The brand button is clicked only inside the group titled " Radio 2 ", spaces included,
        // so radio 1's buttons are left alone.
        for (QGroupBox *g : dialog.findChildren<QGroupBox *>())
            if (g->title() == " Radio 2 ")
                testsupport::childWithText<QRadioButton>(*g, brand)->click();
    }
};

} // namespace

TEST_F(SecondRadioWindow, TogglingAntennasTicksTheDisabledDtrBoxForAVuSatellite)
{
    start(true);
    tracker.chooseMainSatellite("RS-44"); // "VU"
    window->tick();
    // RS-44 with antenna toggling raises DTR of radio 2's port.
    EXPECT_EQ(tracker.radio().radio2Dtr(), true);
    QDialog *dialog = openRadioSetup();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dtrBox(*dialog)->isChecked());
    // While the tracker drives DTR for the antennas, the box shows the state but cannot be
    // changed.
    EXPECT_FALSE(dtrBox(*dialog)->isEnabled());
    // Choosing the brand again leaves it to the tracker while DTR toggles the antennas.
    chooseRadio2(*dialog, "Yaesu");
    EXPECT_FALSE(dtrBox(*dialog)->isEnabled());
    dialog->close();

    tracker.chooseMainSatellite("AO-73"); // "UV"
    window->tick();
    // AO-73 lowers DTR again, and a newly opened Radio Setup shows the box unchecked.
    EXPECT_EQ(tracker.radio().radio2Dtr(), false);
    dialog = openRadioSetup();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dtrBox(*dialog)->isChecked());
    dialog->close();
}

TEST_F(SecondRadioWindow, FeedingACatInterfaceKeepsTheLineAndTheBrandEnablesTheBoxAgain)
{
    start(false);
    tracker.chooseMainSatellite("RS-44");
    window->tick();
    EXPECT_EQ(tracker.radio().radio2Dtr(), false); // RTS12.SQF line 4 as opened
    QDialog *dialog = openRadioSetup();
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dtrBox(*dialog)->isEnabled());
    EXPECT_FALSE(dtrBox(*dialog)->isChecked());
    chooseRadio2(*dialog, "Yaesu");
    // Without antenna toggling, choosing the brand again hands the DTR line back to the user and
    // enables the box.
    EXPECT_TRUE(dtrBox(*dialog)->isEnabled());
    dialog->close();
}

TEST_F(SecondRadioWindow, OptionsOfferTheDtrPinChoiceWithASecondRadio)
{
    start(false);
    // The Options dialog runs modally; look at it once it shows, then close it.
    bool offered = false;
    // The Options dialog is modal, so it is inspected from a zero-delay timer that runs inside its
    // event loop.
    QTimer::singleShot(0, [&] {
        QDialog *options = nullptr;
        for (QDialog *dialog : window->findChildren<QDialog *>())
            if (dialog->windowTitle() == "Options")
                options = dialog;
        ASSERT_TRUE(options);
        for (QGroupBox *g : options->findChildren<QGroupBox *>())
            if (g->title() == " Use DTR Pin of  Radio 2 COM Port to  ")
                offered = g->isEnabled();
        // Rejecting closes the modal dialog, so trigger() returns.
        options->reject();
    });
    action("O&ptions")->trigger();
    // offered stays false unless the group exists and is enabled.
    EXPECT_TRUE(offered);
}

TEST_F(SecondRadioWindow, QuitLeavesTheRxTxButtonGreenRxAndHidden)
{
    start(false);
    tracker.chooseMainSatellite("RS-44");
    window->tick();
    QTest::mouseDClick(window->statusBar(), Qt::LeftButton); // shows the RX/TX switch
    auto *rxTx = window->findChild<QToolButton *>("RxTx");
    ASSERT_TRUE(rxTx && rxTx->isVisible());
    // A click switches to TX, and radio 2 is expected to receive the matching command.
    QTest::mouseClick(rxTx, Qt::LeftButton);
    EXPECT_EQ(rxTx->text(), "TX");
    EXPECT_TRUE(radio2.newCommands().contains("0000000008"));
    // Reading radio 1's commands here clears them, so the check after close sees only what closing
    // sent.
    radio1.newCommands();

    window->close();
    // Closing the window puts the switch back to RX, hides it and colours it lime.
    EXPECT_EQ(rxTx->text(), "RX");
    EXPECT_FALSE(rxTx->isVisible());
    EXPECT_TRUE(rxTx->styleSheet().contains("lime"));
    EXPECT_TRUE(radio2.newCommands(1).contains("0000000088"));
    EXPECT_TRUE(radio1.newCommands(1).contains("RX;"));
}
