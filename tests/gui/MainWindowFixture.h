#pragma once
// The main window offscreen on a real start-up from the delivered settings in
// temporary user folders, with a clock the test sets, on a screen that holds
// every window size (or, through MainWindowOn, on a screen the test chooses).

#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "support/WithScreen.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QAction>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velkora::testsupport {

template <typename Application>
class MainWindowOn : public Application {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraGuiTest"};
    std::unique_ptr<trackerapp::MainWindow> window;

    void SetUp() override { start(tracker::WindowSize::W1); }

    // A real start-up on the delivered settings, in a window size and dots per inch.
    void start(tracker::WindowSize size, int dotsPerInch = 96)
    {
        window.reset();
        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(dotsPerInch));
        tracker.session().switches.windowSize = size;
        window = std::make_unique<trackerapp::MainWindow>(tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker.showWindow());
        window->showSession();
        window->tick();
    }

    QAction *action(const QString &text)
    {
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return nullptr;
    }

    template <typename Widget>
    Widget *named(const QString &name)
    {
        return window->findChild<Widget *>(name);
    }

    QToolButton *letter(QChar c)
    {
        for (QToolButton *b : window->findChildren<QToolButton *>())
            if (b->text() == c)
                return b;
        return nullptr;
    }
};

using MainWindowFixture = MainWindowOn<WithScreen<1920, 1200>>;

} // namespace velkora::testsupport
