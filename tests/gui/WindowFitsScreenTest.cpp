// The main window on a screen too small for the stored window size: it opens
// in the largest size the work area holds, its whole frame on the screen, and
// SatStart.SQF keeps the stored choice for a larger screen.

#include "MainWindowFixture.h"
#include "map/WindowSizes.h"
#include "platform/SettingsFile.h"
#include "support/Screenshots.h"
#include "support/SettingsEditing.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStatusBar>

#include <gtest/gtest.h>

namespace velkora {
namespace {

class WindowOnSmallScreen : public testsupport::MainWindowOn<testsupport::WithScreen<800, 800>>,
                            public ::testing::WithParamInterface<const char *> {
protected:
    QString root() const { return xdg.configHome() + "/Velkora/"; }

    void SetUp() override { ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root())); }

    // A real start-up with the size as SatStart.SQF line 5 gives it ("+", "A", "B": W3, W4, W5).
    void startStored(const QString &flag)
    {
        testsupport::setLine(root() + "SatStart.SQF", 5, flag);
        window.reset();
        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        window = std::make_unique<trackerapp::MainWindow>(tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker.showWindow());
        window->showSession();
        window->tick();
    }
};

TEST_P(WindowOnSmallScreen, LargeStoredSizeOpensInTheLargestThatFits)
{
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(workArea.size(), QSize(800, 800));
    const QString flag = GetParam();
    startStored(flag);
    EXPECT_EQ(tracker.session().switches.effectiveWindowSize(96), tracker::WindowSize::W2);
    EXPECT_EQ(named<QLabel>("lblWindowSize")->text(), "W2");
    EXPECT_TRUE(workArea.contains(window->frameGeometry()))
        << window->frameGeometry().width() << " x " << window->frameGeometry().height() << " at "
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    // The status bar, the letters and the clock are on the screen.
    for (QWidget *part : {named<QWidget>("ClockBox"), named<QWidget>("panLetters"),
                          static_cast<QWidget *>(window->statusBar())}) {
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(workArea.contains(QRect(part->mapToGlobal(QPoint(0, 0)), part->size())))
            << part->objectName().toStdString();
    }
    testsupport::saveScreenshot(*window, "small_screen_800x800_stored_" + flag + ".png");
    window->close(); // the orderly shutdown writes back what it writes
    EXPECT_EQ(platform::readLines(root() + "SatStart.SQF").value(4), flag);
}

INSTANTIATE_TEST_SUITE_P(W3W4W5, WindowOnSmallScreen, ::testing::Values("+", "A", "B"));

} // namespace
} // namespace velkora
