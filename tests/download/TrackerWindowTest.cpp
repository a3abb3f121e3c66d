// The download dialog inside the real tracker: created hidden at start-up,
// opened from the selection dialog, and the tracking tick keeps coming while
// a download hangs on a silent server.

#include "DownloadFixture.h"

#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace velkora::catalogue::test {
namespace {

// Every tick sets the tracker's clock from this source.
struct CountingClock : testsupport::FakeClock {
    // Counts every call so the test can prove the tracking tick keeps reading the clock while a
    // download hangs; the counter is mutable because localNow is const.
    double localNow() const override
    {
        ++reads;
        return FakeClock::localNow();
    }
    mutable int reads = 0;
};

// Members are built in declaration order, so xdg, dialogs and clock exist before tracker takes
// them in its constructor; moving tracker above them would hand it unbuilt objects.
class TrackerWindowTest : public testsupport::WithApplication<DownloadFixture> {
protected:
    // Searches the window's children for a dialog whose title matches exactly and returns the
    // first hit, or nullptr, so window must already be set.
    QDialog *dialogNamed(const QString &title)
    {
        for (QDialog *d : window->findChildren<QDialog *>())
            if (d->windowTitle() == title)
                return d;
        return nullptr;
    }

    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    CountingClock clock;
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraDownloadTest"};
    // Created in the test only after createWindow succeeds; declared last, it is destroyed before
    // the tracker it refers to.
    std::unique_ptr<trackerapp::MainWindow> window;
};

TEST_F(TrackerWindowTest, TicksKeepComingWhileADownloadHangs)
{
    ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
    const QString settingsRoot = tracker.session().folders.settingsRoot;
    // The address file holds one line, a server path that never answers, so the download started
    // below hangs instead of finishing.
    QFile addresses(settingsRoot + "Celestrak.SQF");
    ASSERT_TRUE(addresses.open(QIODevice::WriteOnly));
    addresses.write(server.url("/stall/nasa.txt").toLatin1() + "\r\n");
    addresses.close();
    ASSERT_TRUE(tracker.createWindow(96));
    window = std::make_unique<trackerapp::MainWindow>(tracker, dialogs, tracker::ShutdownHooks{});
    window->show();
    ASSERT_TRUE(tracker.showWindow());
    window->showSession();
    // The tick must be running before the download so the later check can show that the hang did
    // not stop it.
    ASSERT_TRUE(tracker.engine().tickRunning());
    const QString sourceFile = tracker.session().sourceFile;

    QDialog *download = dialogNamed("Download Keps");
    ASSERT_NE(download, nullptr);
    EXPECT_FALSE(download->isVisible());
    for (QAction *action : window->findChildren<QAction *>())
        if (action->text() == "&Satellites")
            action->trigger();
    QDialog *selection = dialogNamed("Satelliten");
    ASSERT_TRUE(selection && selection->isVisible());
    testsupport::childWithText<QPushButton>(*selection, "Update Keps")->click();
    ASSERT_TRUE(download->isVisible());
    // One entry, the single address written into Celestrak.SQF above.
    EXPECT_EQ(download->findChild<QListWidget *>()->count(), 1);

    // Only messages raised from the download onward are counted by the checks below.
    dialogs.shown.clear();
    testsupport::childWithText<QPushButton>(*download, "DownLoad")->click();
    // Waits until the server has seen the request, so the transfer is really under way before the
    // selection dialog is closed.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !server.requests.isEmpty(); }, 10000));
    // The selection dialog holds the tick; closing it lets the tick run while
    // the download dialog stays open with its transfer.
    testsupport::childWithText<QPushButton>(*selection, "Cancel")->click();
    EXPECT_FALSE(selection->isVisible());
    EXPECT_TRUE(download->isVisible());
    // Two more clock reads after the close mean at least two ticks ran while the transfer still
    // hung.
    const int readsBefore = clock.reads;
    EXPECT_TRUE(QTest::qWaitFor([&] { return clock.reads >= readsBefore + 2; }, 20000));
    EXPECT_TRUE(testsupport::childWithText<QPushButton>(*download, "Cancel")->isVisible());
    // No message box appears during the hang; the failure is reported only once the user quits.
    EXPECT_TRUE(dialogs.shown.empty());

    testsupport::childWithText<QPushButton>(*download, "Quit")->click();
    // Quit cancels the hanging transfer, which yields exactly one message, then closes the dialog.
    EXPECT_EQ(dialogs.texts(), QStringList{"Download failed\ncancelled"});
    EXPECT_FALSE(download->isVisible());
    // A cancelled download leaves no partial element file, no body file and the session's source
    // file as it was.
    EXPECT_FALSE(QFile::exists(settingsRoot + "Kepler/nasa.txt"));
    EXPECT_FALSE(QFile::exists(settingsRoot + kBodyFile));
    EXPECT_EQ(tracker.session().sourceFile, sourceFile);
    EXPECT_TRUE(tracker.engine().tickRunning());
}

} // namespace
} // namespace velkora::catalogue::test
