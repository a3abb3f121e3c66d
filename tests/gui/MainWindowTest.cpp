// The main window offscreen on a real start-up: letters select satellites,
// the MA dialog refuses values outside 0..256.

#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/TempXdg.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace velkora;

namespace {

class MainWindowTest : public ::testing::Test {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    tracker::TrackerApp tracker{dialogs, clock, "VelkoraGuiTest"};
    std::unique_ptr<tracker::MainWindow> window;

    void SetUp() override { start(tracker::WindowSize::W1); }

    void start(tracker::WindowSize size)
    {
        window.reset();
        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        tracker.session().switches.windowSize = size;
        window = std::make_unique<tracker::MainWindow>(tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker.showWindow());
        window->showSession();
        window->tick();
    }

    QToolButton *letter(QChar c)
    {
        for (QToolButton *b : window->findChildren<QToolButton *>())
            if (b->text() == c)
                return b;
        return nullptr;
    }
};

} // namespace

TEST_F(MainWindowTest, LettersFollowTheTrackingList)
{
    const int listed = tracker.engine().trackingList().size();
    ASSERT_GE(listed, 3);
    EXPECT_TRUE(letter('C')->isEnabled());
    EXPECT_EQ(letter(tracker::letterChar(listed))->isEnabled(), false);
    letter('C')->click();
    EXPECT_EQ(tracker.engine().mainSatellite(), tracker.engine().trackingList().entries[2].satellite);
    EXPECT_EQ(window->windowTitle(), "Velkora [Standard]");
}

TEST_F(MainWindowTest, MaDialogRefusesValuesOutsideTheRange)
{
    tracker.engine().enterMa();
    auto *field = window->findChild<QLineEdit *>();
    ASSERT_NE(field, nullptr);
    QPushButton *ok = nullptr;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == "OK" && b->window()->windowTitle() == "MA")
            ok = b;
    ASSERT_NE(ok, nullptr);
    field->setText("257");
    EXPECT_FALSE(ok->isEnabled());
    field->setText("12,5");
    EXPECT_TRUE(ok->isEnabled());
    const double before = tracker.engine().clock().trackerTime();
    ok->click();
    EXPECT_GT(tracker.engine().clock().trackerTime(), before);
}

TEST_F(MainWindowTest, ScreenshotsInW1AndW3)
{
    // Saved for a person to look at; the sizes must follow the window size.
    const QString folder = VELKORA_BINARY_DIR "/screenshots";
    QDir().mkpath(folder);
    const QImage w1 = window->grab().toImage();
    ASSERT_TRUE(w1.save(folder + "/main_W1.png"));
    start(tracker::WindowSize::W3);
    const QImage w3 = window->grab().toImage();
    ASSERT_TRUE(w3.save(folder + "/main_W3.png"));
    EXPECT_GT(w3.width(), w1.width());
    EXPECT_GT(w3.height(), w1.height());
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
