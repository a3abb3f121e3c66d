// A main window closed and destroyed while the tracker's core runs on: the core
// keeps nothing of it, so what later ticks, moments and commands ask goes to
// the view they run with, never to the window that is gone.

#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/RecordingView.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

using namespace velkora;

namespace {

// The real window, noting what the core asks of it in a list that outlives it.
class WatchedWindow : public trackerapp::MainWindow {
public:
    WatchedWindow(trackerapp::TrackerApp &tracker, platform::DialogService &dialogs, QStringList &received)
        : MainWindow(tracker, dialogs, tracker::ShutdownHooks{}), m_received(received)
    {
    }

    void composeMap(const tracker::TrackState &main) override
    {
        m_received << "map";
        MainWindow::composeMap(main);
    }
    void drawMapOverlays() override
    {
        m_received << "overlays";
        MainWindow::drawMapOverlays();
    }
    void redrawCountdown() override
    {
        m_received << "countdown redraw";
        MainWindow::redrawCountdown();
    }

private:
    QStringList &m_received;
};

class WindowLifetime : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraWindowLifetimeTest"};
    QStringList received; // by the watched windows, in order
    std::unique_ptr<WatchedWindow> window;

    void openWindow()
    {
        window = std::make_unique<WatchedWindow>(tracker, dialogs, received);
        window->show();
    }
};

} // namespace

TEST_F(WindowLifetime, AWindowGoneBeforeTheCoreReceivesNothingMore)
{
    ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
    ASSERT_TRUE(tracker.createWindow(96));
    openWindow();
    ASSERT_TRUE(tracker.showWindow());
    window->showSession();
    window->tick();
    ASSERT_EQ(received, QStringList({"map", "overlays"}));
    // A message of the last tick is still waiting for the event loop when the window goes.
    window->showMessage("shown after the tick");
    window.reset();
    received.clear();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.texts().join("\n").toStdString();

    // The core runs on: a letter (which asks for the tick), a tick drawing the
    // map in full, a preview moment and the way back to real time.
    tracker.selectByLetter(1);
    testsupport::RecordingView other;
    clock.advanceSeconds(1);
    tracker.tick(other);
    tracker.preview().open();
    tracker.previewOpened();
    const preview::PreviewStart start = tracker.preview().start();
    ASSERT_TRUE(start.trackerTime);
    tracker.previewStarted(start.moment, other);
    tracker.previewStep(+1, other);
    tracker.clockModes().returnToRealTime();
    EXPECT_EQ(other.requests, QStringList({"map", "overlays", "map", "overlays", "map", "overlays"}));
    EXPECT_TRUE(received.isEmpty()) << received.join(", ").toStdString();
    // No window took the tick the core asked for last: it waits for the next window.
    EXPECT_EQ(tracker.engine().takeTickRequest(), true);

    // A new window over the same core is what the core's ticks are shown through from then on.
    openWindow();
    window->showSession();
    clock.advanceSeconds(1);
    window->tick();
    EXPECT_EQ(received, QStringList({"map", "overlays"}));
    EXPECT_EQ(other.requests.size(), 6);
}
