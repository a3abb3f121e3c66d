// The main window meeting impossible stored values: a window place of
// 2147483647s, a main satellite whose elements cannot be computed.

#include "map/ui/MapView.h"
#include "platform/UserFolders.h"
#include "support/DialogRecorder.h"
#include "support/FakeClock.h"
#include "support/SettingsEditing.h"
#include "support/TempXdg.h"
#include "support/WithApplication.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <memory>

using namespace velkora;

namespace {

// Unlike the shared fixture, the window is built only when a test calls start(), so each test can
// first damage the copied settings.
class ImpossibleValuesWindow : public testsupport::WithApplication<> {
protected:
    testsupport::TempXdg xdg;
    testsupport::DialogRecorder dialogs;
    testsupport::FakeClock clock;
    // Declared after the recorder and the clock, so both are constructed before the tracker that
    // is given them.
    trackerapp::TrackerApp tracker{dialogs, clock, "VelkoraImpossibleTest"};
    std::unique_ptr<trackerapp::MainWindow> window;

    // The program's settings folder inside the temporary config home; every file a test edits
    // lives here.
    QString root() const { return xdg.configHome() + "/Velkora/"; }

    // Each test starts from a fresh copy of the delivered settings; a failed copy stops the test
    // before anything is edited.
    void SetUp() override { ASSERT_TRUE(platform::copyTree(VELKORA_SOURCE_DIR "/data/settings/Velkora", root())); }

    void start()
    {
        // The steps run in this order: settings are read, the window is created at 96 dots per
        // inch, the MainWindow is built and shown, and the session is displayed; unlike the shared
        // fixture, no tick follows.
        ASSERT_TRUE(tracker.beforeWindow(xdg.root(), VELKORA_SOURCE_DIR "/data/settings/Velkora", xdg.root(), 2026));
        ASSERT_TRUE(tracker.createWindow(96));
        window = std::make_unique<trackerapp::MainWindow>(tracker, dialogs, tracker::ShutdownHooks{});
        window->show();
        ASSERT_TRUE(tracker.showWindow());
        window->showSession();
    }

    // Counts only pixels equal to opaque pure white; a pixel of any other colour or alpha is not
    // counted.
    static int whitePixels(const QImage &image)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(255, 255, 255);
        return count;
    }
};

TEST_F(ImpossibleValuesWindow, StoredPlaceOfExtremeNumbersStartsOnTheScreen)
{
    // The largest 32-bit int goes into each of the first four lines of the stored window place.
    for (int line = 1; line <= 4; ++line)
        testsupport::setLine(root() + "SatPos.SQF", line, "2147483647");
    start();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The window must overlap the available screen area at least partly, and its right edge must
    // not pass the screen's.
    EXPECT_TRUE(screen.intersects(window->frameGeometry()))
        << window->frameGeometry().x() << "," << window->frameGeometry().y();
    EXPECT_LE(window->frameGeometry().right(), screen.right());
}

TEST_F(ImpossibleValuesWindow, UncomputableMainSatelliteIsNamedOnceAndTheOthersStayOnTheMap)
{
    // ISS (ZARYA), the main satellite of the Standard group, with mean motion 0.
    QFile elements(root() + "Kepler/amateur.txt");
    // The file is rewritten in place; the assertions that follow make sure the edit really happens
    // rather than leaving the delivered elements untouched.
    ASSERT_TRUE(elements.open(QIODevice::ReadOnly));
    QByteArray text = elements.readAll();
    elements.close();
    const QByteArray line2 = "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861";
    // If the delivered elements no longer hold this exact line, the replacement would change
    // nothing, so the test stops here.
    ASSERT_TRUE(text.contains(line2));
    text.replace(line2, "2 25544  51.6349 252.7052 0002263 302.4301  57.6469  0.00000000516862");
    ASSERT_TRUE(elements.open(QIODevice::WriteOnly | QIODevice::Truncate));
    elements.write(text);
    elements.close();

    start();
    auto *map = window->findChild<map::MapView *>();
    ASSERT_NE(map, nullptr);
    // Taken before any tick, so the later count shows what the ticks added.
    const int before = whitePixels(map->picture());
    // Three ticks with events processed in between; the problem should be reported after the first
    // tick but not repeated by the later ones.
    for (int i = 0; i < 3; ++i) {
        window->tick();
        QCoreApplication::processEvents();
    }
    QStringList named;
    for (const QString &t : dialogs.texts())
        if (t.contains("cannot be used"))
            named << t;
    // Exactly one such message over three ticks: the bad satellite is named once, and the message
    // ends by saying tracking goes on.
    EXPECT_EQ(named, QStringList{"The elements of ISS (ZARYA) cannot be used: its orbit cannot be computed.\n"
                                 "The other satellites are tracked on."});
    // The other satellites' footprints and labels are drawn on the map.
    EXPECT_GT(whitePixels(map->picture()), before + 50);
}

} // namespace
