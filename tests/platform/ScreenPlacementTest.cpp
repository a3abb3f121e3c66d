// Stored window places are kept on a screen, whatever numbers a damaged
// position file holds.

#include "platform/ScreenPlacement.h"
#include "platform/ui/PlaceOnScreen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <limits>

using velkora::platform::keptOnScreen;

namespace {

constexpr qint64 kIntMax = std::numeric_limits<int>::max();
constexpr qint64 kIntMin = std::numeric_limits<int>::min();

TEST(ScreenPlacement, PlacesOffEveryScreenMoveOntoTheNearest)
{
    const std::vector<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024)};
    const QSize window(400, 300);
    const struct {
        qint64 left, top;
        QPoint expected;
    } cases[] = {
        {100, 50, {100, 50}},             // on the first screen: kept
        {2000, 100, {2000, 100}},         // on the second: kept
        {kIntMax, kIntMax, {2800, 724}},  // SatPos.SQF of 2147483647 lines
        {kIntMin, kIntMin, {0, 0}},
        {-5000, 500, {0, 500}},
        {1700, 900, {1520, 780}},         // hanging over the first screen's corner
        {std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), {2800, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keptOnScreen(c.left, c.top, window, screens), c.expected) << c.left << "," << c.top;
    // A window larger than every screen starts at a screen's corner.
    EXPECT_EQ(keptOnScreen(kIntMax, kIntMax, QSize(5000, 5000), screens), QPoint(1920, 0));
    EXPECT_EQ(keptOnScreen(kIntMax, 7, window, {}), QPoint(int(kIntMax), 7));
}

TEST(ScreenPlacement, AWindowPlacedFromExtremeValuesIsOnTheScreen)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "test_platform";
    char *argv[] = {name};
    QApplication app(argc, argv);
    QWidget window;
    window.resize(300, 200);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const qint64 value : {kIntMax, kIntMin, qint64(0)}) {
        velkora::platform::placeOnScreen(window, value, value);
        window.show();
        // Placed before it is shown, the window's frame is not known yet: its
        // few pixels may reach over the edge.
        const QRect frame = window.frameGeometry();
        EXPECT_TRUE(screen.adjusted(-8, -8, 8, 8).contains(frame)) << value << ": " << frame.x() << "," << frame.y();
        window.hide();
    }
}

} // namespace
