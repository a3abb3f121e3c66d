// A satellite whose elements no model can compute, as the main window shows
// it: as the main satellite "--" in its list line and frequency lines and no
// sunlight label; as another satellite a struck-out letter whose hint says
// why, and a countdown line that differs from "no pass".

#include "MainWindowFixture.h"
#include "map/ui/MapView.h"
#include "support/SampleElements.h"
#include "support/Screenshots.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

namespace velkora {
namespace {

class UncomputableSatelliteWindow : public testsupport::MainWindowFixture {
protected:
    // The satellite of a letter gets elements no model can compute; one tick follows.
    void damage(int letter)
    {
        const int satellite = tracker.engine().trackingList().entries[letter].satellite;
        orbit::ElementSet &set = tracker.session().elements.at(satellite);
        set = testsupport::uncomputableSet(set.name);
        clock.advanceSeconds(1);
        window->tick();
    }

    QStringList fields(const char *label) { return named<QLabel>(label)->text().split(' ', Qt::SkipEmptyParts); }

    // Light blue pixels: the light map's sea in the main satellite's footprint, and the polar ice.
    int litSeaPixels()
    {
        const QImage picture = window->findChild<map::MapView *>()->picture();
        int lit = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                lit += c.blue() > 180 && c.red() < 200;
            }
        return lit;
    }
};

TEST_F(UncomputableSatelliteWindow, MainSatelliteShowsDashesAndNoSunlight)
{
    tracker.session().switches.sunLine.current = true;
    clock.advanceSeconds(1);
    window->tick();
    ASSERT_TRUE(named<QLabel>("lblIllumination")->isVisible());
    ASSERT_FALSE(fields("lblListLine").contains("--"));
    const int litBefore = litSeaPixels();

    damage(0);
    // The map drops the footprint at once rather than at its next redraw.
    EXPECT_LT(litSeaPixels(), litBefore - 1000) << litBefore;
    const QStringList line = fields("lblListLine");
    EXPECT_EQ(line, QStringList(line.size(), "--")) << line.join(' ').toStdString();
    EXPECT_EQ(line.size(), fields("lblListHeader").size()); // one "--" under each heading
    for (const char *frequencies : {"ptbRxTx", "ptbRxTx2"})
        EXPECT_EQ(fields(frequencies), QStringList({"--", "--"})) << frequencies;
    EXPECT_FALSE(named<QLabel>("lblIllumination")->isVisible());
    EXPECT_TRUE(letter('A')->toolTip().contains("cannot be used")) << letter('A')->toolTip().toStdString();
    EXPECT_TRUE(letter('A')->styleSheet().contains("line-through"));
    testsupport::saveScreenshot(*window, "uncomputable_main_W1.png");
}

TEST_F(UncomputableSatelliteWindow, OtherSatelliteKeepsItsLetterStruckOutAndCountsDownNoOrbit)
{
    window->openCountdown();
    damage(1);
    EXPECT_TRUE(letter('B')->toolTip().contains("cannot be used"));
    EXPECT_TRUE(letter('B')->styleSheet().contains("line-through"));
    EXPECT_FALSE(letter('A')->toolTip().contains("cannot be used"));
    EXPECT_FALSE(letter('A')->styleSheet().contains("line-through"));

    tracker.countdown().recompute();
    window->redrawCountdown();
    QListWidget *list = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == "CountDown")
            list = w->findChild<QListWidget *>();
    ASSERT_NE(list, nullptr);
    QString lineB;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().startsWith("B "))
            lineB = list->item(i)->text();
    EXPECT_TRUE(lineB.endsWith("no orbit")) << lineB.toStdString();
    testsupport::saveScreenshot(*list->window(), "uncomputable_countdown.png");
    testsupport::saveScreenshot(*window, "uncomputable_letter_B_W1.png");

    // Elements that can be computed again make the letter an ordinary one.
    tracker.session().elements.at(tracker.engine().trackingList().entries[1].satellite) =
        tracker.session().elements.at(tracker.engine().trackingList().entries[2].satellite);
    clock.advanceSeconds(1);
    window->tick();
    EXPECT_FALSE(letter('B')->toolTip().contains("cannot be used"));
    EXPECT_FALSE(letter('B')->styleSheet().contains("line-through"));
}

} // namespace
} // namespace velkora
