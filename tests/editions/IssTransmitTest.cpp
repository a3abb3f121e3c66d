// VelkoraISS's transmit control on a radio at the far end of a
// pseudo-terminal: the space bar, the RX/TX switch and quitting while
// keyed, in the running window; and the message for a radio port that does
// not open, which sends the user to the main program.

#include "editions/Edition.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/FakeIcomRadio.h"
#include "support/FakeYaesuRadio.h"
#include "support/RadioOnCom5.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QDir>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

using namespace velkora;
using testsupport::FakeYaesuRadio;

namespace {

// These are the parameter lines written for the Yaesu radio, passed on to RadioOnCom5 together
// with the file name YaesuPar.SQF.
const QStringList kFt847 = {"$11", "$21", "4800", "FT-847"};

// The radio sits on the far side of the PtyPeer's slave device. The FakeClock drives the window's
// ticks, and the tracker and window live in unique_ptrs so a test can tear them down and start
// again.
class IssTransmit : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::PtyPeer peer;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    std::unique_ptr<trackerapp::TrackerApp> tracker;
    std::unique_ptr<trackerapp::MainWindow> window;

    // The Velkora settings folder under the temporary config home.
    QString root() const { return xdg.configHome() + "/Velkora/"; }

    // The edition on the delivered settings, its radio on COM5 (device) with
    // CAT on at start; with a radio there, AO-73 tracked past its priming.
    void start(const editions::Edition &edition, const testsupport::RadioOnCom5 &radio, const QString &device)
    {
        QDir(root()).removeRecursively(); // a case of a table starts afresh
        // Copies the delivered settings after the folder is removed, so no edits from an earlier
        // case remain.
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root()));
        // Points the radio setup at the given device, which may be the pseudo-terminal or a path
        // where nothing exists.
        radio.writeTo(root(), device);
        testsupport::setLine(root() + "SatStartISS.SQF", 2, "+");
        tracker = std::make_unique<trackerapp::TrackerApp>(dialogs, clock, "IssTransmitTest", QString(), edition);
        ASSERT_TRUE(tracker->beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker->createWindow(96, 1280));
        // The window is built on the already created tracker and shown before showWindow, matching
        // the order the tests rely on.
        window = std::make_unique<trackerapp::MainWindow>(*tracker, dialogs, tracker->shutdownHooks());
        window->show();
        ASSERT_TRUE(tracker->showWindow());
        window->showSession();
        // When the port fails to open, the start ends here, leaving the dialogs for the
        // port-failure test to check.
        if (!tracker->radio().portOpen())
            return;
        tracker->chooseMainSatellite("AO-73");
        // Three one-second ticks on the fake clock pass the priming. CAT must be on afterwards, or
        // the transmit tests would see no traffic.
        for (int i = 0; i < 3; ++i) {
            clock.advanceSeconds(1);
            window->tick();
        }
        ASSERT_TRUE(tracker->radio().catOn());
    }
    void startIssWithYaesu()
    {
        start(editions::velkoraIssEdition(), {"Yaesu", "YaesuPar.SQF", kFt847, 10}, peer.slavePath());
    }

    // The key goes to the main window, which handles the space bar.
    void pressSpace() { QTest::keyClick(window.get(), Qt::Key_Space); }

    QToolButton *rxTxSwitch()
    {
        QTest::mouseDClick(window->statusBar(), Qt::LeftButton); // shows the RX/TX switch
        return window->findChild<QToolButton *>("RxTx");
    }

    // Frequency commands only (receive, and transmit where the radio takes it), at least one.
    static bool frequencies(const QStringList &commands)
    {
        // Returns false for an empty list, so a missing frequency step fails the check. Every
        // command must end in "01", "11" or "21".
        return !commands.isEmpty() && std::all_of(commands.begin(), commands.end(), [](const QString &command) {
            return command.endsWith("01") || command.endsWith("11") || command.endsWith("21");
        });
    }
};

} // namespace

TEST_F(IssTransmit, SpaceBarSendsFrequenciesThenPttOnAndPttOffThenFrequencies)
{
    FakeYaesuRadio radio{peer};
    startIssWithYaesu();
    // Drains the traffic from start-up, so the next read holds only what the space bar causes.
    radio.newCommands();

    pressSpace();
    const QStringList toTransmit = radio.newCommands(2);
    // Going to transmit, every command but the last must be a frequency, and the last must be the
    // one the test name calls PTT on.
    EXPECT_TRUE(frequencies(toTransmit.mid(0, toTransmit.size() - 1))) << toTransmit.join(' ').toStdString();
    EXPECT_EQ(toTransmit.value(toTransmit.size() - 1), "8080808008");
    EXPECT_TRUE(radio.state().transmitting);
    EXPECT_TRUE(tracker->radio().transmitOn());

    pressSpace();
    const QStringList toReceive = radio.newCommands(2);
    // Going back to receive, the order is reversed: PTT off comes first, then the frequencies.
    EXPECT_EQ(toReceive.value(0), "8080808088");
    EXPECT_TRUE(frequencies(toReceive.mid(1))) << toReceive.join(' ').toStdString();
    EXPECT_FALSE(radio.state().transmitting);
    EXPECT_FALSE(tracker->radio().transmitOn());
    // Keying from the space bar must not raise any dialog.
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join(' ').toStdString();
}

// On a Yaesu, the switch sends "0000000088" before the same PTT off and frequencies that the space
// bar step sends.
TEST_F(IssTransmit, RxTxSwitchOnAYaesuSendsTheReceiveCommandBeforeTheSpaceBarStep)
{
    FakeYaesuRadio radio{peer};
    startIssWithYaesu();
    QToolButton *rxTx = rxTxSwitch();
    ASSERT_NE(rxTx, nullptr);
    radio.newCommands();

    QTest::mouseClick(rxTx, Qt::LeftButton);
    // The button's text shows the state it has just switched to.
    EXPECT_EQ(rxTx->text(), "TX");
    const QStringList toTransmit = radio.newCommands(2);
    EXPECT_TRUE(frequencies(toTransmit.mid(0, toTransmit.size() - 1))) << toTransmit.join(' ').toStdString();
    EXPECT_EQ(toTransmit.value(toTransmit.size() - 1), "8080808008");

    QTest::mouseClick(rxTx, Qt::LeftButton);
    EXPECT_EQ(rxTx->text(), "RX");
    const QStringList toReceive = radio.newCommands(3);
    EXPECT_EQ(toReceive.mid(0, 2), QStringList({"0000000088", "8080808088"}));
    EXPECT_TRUE(frequencies(toReceive.mid(2))) << toReceive.join(' ').toStdString();
}

TEST_F(IssTransmit, QuittingWhileTheSpaceBarKeyedTheRadioSendsPttOffFirst)
{
    // Keyed by the space bar, or returned to receive by it before the quit.
    for (const int presses : {1, 2}) {
        SCOPED_TRACE(presses);
        // A new pseudo-terminal and radio for each pass, so no traffic from the previous pass is
        // read.
        testsupport::PtyPeer line;
        FakeYaesuRadio radio{line};
        start(editions::velkoraIssEdition(), {"Yaesu", "YaesuPar.SQF", kFt847, 10}, line.slavePath());
        for (int i = 0; i < presses; ++i)
            pressSpace();
        // Each press sends at least two commands, which are drained here so the next read begins
        // at the quit.
        radio.newCommands(2 * presses);

        window->close();
        const QStringList atQuit = radio.newCommands(1);
        ASSERT_FALSE(atQuit.isEmpty());
        // When keyed, the quit sends PTT off and then "0000000088". When already receiving, it
        // starts with "0000000088" and never sends PTT off, as the count check below confirms.
        if (presses == 1)
            EXPECT_EQ(atQuit.mid(0, 2), QStringList({"8080808088", "0000000088"})) << atQuit.join(' ').toStdString();
        else
            EXPECT_EQ(atQuit[0], "0000000088") << atQuit.join(' ').toStdString();
        EXPECT_EQ(atQuit.count("8080808088"), presses == 1 ? 1 : 0);
        EXPECT_FALSE(radio.state().transmitting);
        // The window was built on *tracker, so it is destroyed first. Leaving this to the next
        // start's assignments would destroy the tracker while the old window still holds it.
        window.reset();
        tracker.reset();
    }
}

TEST_F(IssTransmit, IcomOnlyGetsItsFrequenciesAgain)
{
    testsupport::FakeIcomRadio radio{peer};
    start(editions::velkoraIssEdition(), {"Icom", "IcomName.SQF", {"IC-9100"}, 10}, peer.slavePath());
    radio.newFrames();
    for (int press = 0; press < 2; ++press) {
        pressSpace();
        const QStringList frames = radio.newFrames();
        // The two characters at offset 8 of a frame are what this test reads as the command code.
        const auto command = [](const QString &frame) { return frame.mid(8, 2); };
        // For each press, at least one frame must carry "05" and none may carry "1C".
        EXPECT_TRUE(std::any_of(frames.begin(), frames.end(), [&](const QString &f) { return command(f) == "05"; }))
            << frames.join(' ').toStdString();
        EXPECT_TRUE(std::none_of(frames.begin(), frames.end(), [&](const QString &f) { return command(f) == "1C"; }))
            << frames.join(' ').toStdString();
    }
}

// The VelkoraISS text sends the user to the main program's Radio Setup and leaves out "for Radio
// 1". The tracker's text has both.
TEST_F(IssTransmit, RadioPortThatDoesNotOpenIsToldAsItsProgramSetsItUp)
{
    const struct {
        const editions::Edition *edition;
        const char *text;
    } cases[] = {
        {&editions::velkoraIssEdition(),
         "Could not open COM5!\nCheck whether COM5 is available on your system.\n"
         "If not,  open menu Setup / Radio Setup of the main program and select and store another COM port.\n"
         " If no port is available select 0 for the COM port number."},
        {&editions::trackerEdition(),
         "Could not open COM5 for Radio 1!\nCheck whether COM5 is available on your system.\n"
         "If not,  open menu Setup / Radio Setup and select and store another COM port.\n"
         " If no port is available select 0 for the COM port number."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition->programName.toStdString());
        // Nothing exists at this device path, so the port cannot open and start returns early.
        start(*c.edition, {"Yaesu", "YaesuPar.SQF", kFt847, 10}, xdg.root() + "/no-such-device");
        ASSERT_FALSE(dialogs.texts().isEmpty());
        EXPECT_TRUE(dialogs.texts().first().startsWith(c.text)) << dialogs.texts().first().toStdString();
        EXPECT_FALSE(tracker->radio().portOpen());
        window.reset();
        tracker.reset();
        // Clears the dialogs so the next case's first dialog is its own message.
        dialogs.shown.clear();
    }
}
