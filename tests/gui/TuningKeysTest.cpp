// The passband keys of the main window, pressed as a user presses them: the
// arrow keys tune the radio whatever has focus in the window, a step button
// included (buttons otherwise take the arrow keys to move the focus).

#include "platform/UserFolders.h"
#include "radio/ui/CatTuningDialog.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/FakeIcomRadio.h"
#include "support/RadioOnCom5.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QDialog>
#include <QMenuBar>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace velkora;

namespace {

class TuningKeys : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::PtyPeer peer;
    testsupport::FakeIcomRadio bus{peer};
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraKeysTest"};
    std::unique_ptr<trackerapp::MainWindow> window;

    void SetUp() override
    {
        bus.addRadio(0x60, 145900, 435100);
        const QString root = xdg.configHome() + "/Velkora/";
        ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root));
        testsupport::RadioOnCom5{.catDelayMs = 10}.writeTo(root, peer.slavePath());

        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        window = std::make_unique<trackerapp::MainWindow>(tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker.showWindow());
        window->showSession();
        // AO-73: an SSB satellite, so the passband keys act.
        tracker.chooseMainSatellite("AO-73");
        for (int i = 0; i < 3; ++i) {
            clock.advanceSeconds(1);
            window->tick();
        }
        ASSERT_TRUE(tracker.radio().engine().state().passbandTuning);
        ASSERT_TRUE(tracker.radio().catOn());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    int offsetHz() { return tracker.radio().engine().state().passbandOffsetHz; }

    // A step button of the frequency panel with the focus, as Tab leaves it there.
    QToolButton *focusedStepButton()
    {
        QWidget *pair = window->findChild<QWidget *>("SpnVfo100");
        QToolButton *button = pair ? pair->findChild<QToolButton *>() : nullptr;
        if (button)
            button->setFocus(Qt::TabFocusReason);
        return button;
    }
};

} // namespace

TEST_F(TuningKeys, ArrowKeysStepThePassbandWhateverHasFocus)
{
    QToolButton *button = focusedStepButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([button] { return button->hasFocus(); }));
    const int before = offsetHz();
    struct Press {
        Qt::Key key;
        int hz;
    };
    for (const Press p : {Press{Qt::Key_Up, 100}, Press{Qt::Key_Down, -100}, Press{Qt::Key_Right, 500},
                          Press{Qt::Key_Left, -500}}) {
        SCOPED_TRACE(p.hz);
        const int expected = offsetHz() + p.hz;
        QTest::keyClick(QApplication::focusWidget(), p.key);
        EXPECT_EQ(offsetHz(), expected);
        EXPECT_TRUE(button->hasFocus()); // the key tuned, it did not move the focus
    }
    EXPECT_EQ(offsetHz(), before);

    // The step goes to the radio at once.
    bus.newFrames();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    const QStringList frames = bus.newFrames();
    const double rx = tracker.radio().engine().state().rxKHz;
    EXPECT_NEAR(bus.radio(0x60).bands[0].kHz, rx, 0.0005) // the main band receives
        << frames.join(" ").toStdString();
}

TEST_F(TuningKeys, NumericPadStepsTheReceiverCorrection)
{
    struct Press {
        Qt::Key key;
        int hz;
    };
    for (const Press p : {Press{Qt::Key_8, 10}, Press{Qt::Key_2, -10}, Press{Qt::Key_9, 100}, Press{Qt::Key_3, -100}}) {
        SCOPED_TRACE(p.hz);
        const int expected = tracker.radio().engine().state().rxCorrection.hz + p.hz;
        QTest::keyClick(window.get(), p.key, Qt::KeypadModifier);
        EXPECT_EQ(tracker.radio().engine().state().rxCorrection.hz, expected);
    }
}

// A click on a step button tunes at once and holds the tick until the user pauses.
TEST_F(TuningKeys, StepButtonTunesAtOnceAndTheTickWaitsForThePause)
{
    const auto tickRunning = [this] {
        for (const QTimer *timer : window->findChildren<QTimer *>())
            if (timer->isActive() && timer->interval() == tracker.engine().tickInterval() && !timer->isSingleShot())
                return true;
        return false;
    };
    ASSERT_TRUE(tickRunning());
    QToolButton *up = window->findChild<QWidget *>("SpnVfo100")->findChild<QToolButton *>();
    ASSERT_NE(up, nullptr);
    const int before = offsetHz();
    bus.newFrames();
    up->click();
    EXPECT_EQ(offsetHz(), before + 100);
    EXPECT_FALSE(bus.newFrames().isEmpty()); // the step went to the radio at once
    EXPECT_FALSE(tickRunning());
    EXPECT_NE(tracker.radio().engine().state().lastSentReferenceKHz, 0);
    // After the pause the tick runs again and sends afresh.
    EXPECT_TRUE(QTest::qWaitFor(tickRunning, 3000));
    EXPECT_EQ(tracker.radio().engine().state().lastSentReferenceKHz, 0);
}

// The CAT dialog's speed sets the window's tick; closing the dialog leaves the tick running.
TEST_F(TuningKeys, CatDialogSpeedSetsTheTick)
{
    const auto tickTimer = [this]() -> const QTimer * {
        for (const QTimer *timer : window->findChildren<QTimer *>())
            if (timer->isActive() && timer->interval() == tracker.engine().tickInterval() && !timer->isSingleShot())
                return timer;
        return nullptr;
    };
    QAction *cat = nullptr;
    for (QAction *action : window->menuBar()->actions())
        if (action->text() == "&CAT")
            cat = action;
    ASSERT_NE(cat, nullptr);
    cat->trigger();
    radio::CatTuningDialog *dialog = nullptr; // a form without its own meta-object: found by its C++ type
    for (QDialog *d : window->findChildren<QDialog *>())
        if (auto *tuning = dynamic_cast<radio::CatTuningDialog *>(d))
            dialog = tuning;
    ASSERT_TRUE(dialog && dialog->isVisible());
    QRadioButton *fivefold = testsupport::childWithText<QRadioButton>(*dialog, "x   5");
    ASSERT_NE(fivefold, nullptr);
    fivefold->click();
    EXPECT_EQ(tracker.engine().tickInterval(), 200);
    ASSERT_NE(tickTimer(), nullptr);
    EXPECT_EQ(tickTimer()->interval(), 200);
    dialog->hide();
    EXPECT_NE(tickTimer(), nullptr);
}
