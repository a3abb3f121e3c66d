// The 180-degree meridian as pixels: with the main satellite just west of it,
// its cross and its direction arrow show whole in the view, in zoom 2 and in
// zoom 1 centred on the station (where the map's seam lies inside the view).

#include "MapAppFixture.h"

#include "tracker/SatelliteCalculator.h"

#include <QTemporaryDir>

#include <cmath>

namespace velkora::map::test {
namespace {

constexpr double kSecond = 1.0 / 86400;

class DateLineTest : public MapAppFixture {
protected:
    QTemporaryDir folder;

    DateLineTest()
    {
        select({"ISS (ZARYA)"});
        session.switches.directionArrows.current = true;
        session.switches.centreFirst = true;
        session.switches.centreSecond = true; // centre on the station
    }

    // The first moment after the fixture's clock when the ISS is between
    // 179.7 and 180 degrees east.
    double nearTheDateLine()
    {
        tracker::SatelliteCalculator calc;
        calc.load(session.elements.at(session.elements.indexOf("ISS (ZARYA)")));
        const double start = clock.now - 28491;
        for (double t = start; t < start + 1; t += kSecond) {
            tracker::TrackState s;
            if (calc.computeAt(t, 0, s) && s.longitude > 179.7 && s.longitude < 180)
                return t;
        }
        ADD_FAILURE() << "no pass over the date line within a day";
        return start;
    }

    // Grey maps: marks and arrows are white.
    QImage viewAtTheDateLine(bool zoom2)
    {
        session.switches.zoom2.current = zoom2;
        start(folder.path());
        clock.setTracker(nearTheDateLine());
        tick(); // the full redraw
        tick(); // the overlays and the view
        return display->view();
    }

    QPoint satelliteInView() const
    {
        const QPoint sat = display->satellitePoint();
        return {static_cast<int>(wrapX(sat.x() - display->viewOffset().x(), display->frame().width())),
                sat.y() - display->viewOffset().y()};
    }
};

bool white(const QImage &image, int x, int y) { return (image.pixel(x, y) & 0xffffff) == 0xffffff; }

int whiteIn(const QImage &image, QRect area)
{
    int n = 0;
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += white(image, x, y);
    return n;
}

TEST_F(DateLineTest, CrossAndArrowShowWholeAcrossTheSeam)
{
    for (bool zoom2 : {true, false}) {
        const QImage view = viewAtTheDateLine(zoom2);
        ASSERT_GT(engine->mainState().longitude, 179.7);
        // The cross's point is in the map's last columns: its right arm lies past the seam.
        EXPECT_GE(display->satellitePoint().x(), display->frame().width() - 3);
        const QPoint p = satelliteInView();
        ASSERT_TRUE(view.rect().adjusted(10, 10, -10, -10).contains(p)) << zoom2;
        for (int dx : {-6, -3, 2, 5})
            EXPECT_TRUE(white(view, p.x() + dx, p.y())) << "zoom2 " << zoom2 << " arm at " << dx;
        for (int dy : {-6, 5})
            EXPECT_TRUE(white(view, p.x(), p.y() + dy)) << "zoom2 " << zoom2;
        // The ISS moves east: its arrow lies right of the seam, above or below the cross.
        const int arrow = whiteIn(view, QRect(p.x() + 8, p.y() - 40, 30, 80));
        EXPECT_GT(arrow, 15) << "zoom2 " << zoom2;
    }
}

} // namespace
} // namespace velkora::map::test
