// Renders the map view as the main window shows it, from the rendered map
// pictures of the build, into build/screenshots/ for a person to look at.

#include "MapAppFixture.h"

#include "map/WindowSizes.h"
#include "map/ui/MapView.h"

#include "tracker/SatelliteCalculator.h"

#include <QDir>

namespace velkora::map::test {
namespace {

class MapScreenshot : public MapAppFixture {
protected:
    const QString mapFolder = VELKORA_BINARY_DIR "/share/velkora";
    const QString shotFolder = VELKORA_BINARY_DIR "/screenshots";

    MapScreenshot()
    {
        select({"ISS (ZARYA)", "SO-50", "AO-73", "AO-91", "RS-44", "NOAA 19", "GOES 14"});
        session.switches.multipleSatellites.current = true;
        session.switches.sunLine.current = true;
        session.switches.directionArrows.current = true;
        session.switches.groundTrack = true;
        session.switches.centreFirst = true;
        session.switches.centreSecond = true;
    }

    // Two ticks: the full redraw, then the overlays; returns the saved picture.
    QImage shoot(tracker::WindowSize size, GlobeMode globe, const QString &name)
    {
        session.switches.windowSize = size;
        MapView *view = nullptr;
        mapHooks.showView = [&view](const QImage &picture) {
            if (view)
                view->showPicture(picture);
        };
        start(mapFolder);
        MapView widget(*display);
        view = &widget;
        while (display->globeMode() != globe)
            display->cycleGlobe();
        widget.resize(viewSize(size) + QSize(2, 2)); // the map frame
        tick();
        clock.now += 1.0 / 86400;
        tick();
        const QImage shot = widget.grab().toImage();
        QDir().mkpath(shotFolder);
        EXPECT_TRUE(shot.save(shotFolder + "/" + name, "PNG"));
        return shot;
    }
};

TEST_F(MapScreenshot, W1AndW3FlatMaps)
{
    if (!QFile::exists(mapFolder + "/Maps2D/Welt1l.bmp"))
        GTEST_SKIP() << "map pictures not rendered";
    for (const auto &[size, name] : {std::pair{tracker::WindowSize::W1, "map_W1.png"},
                                     std::pair{tracker::WindowSize::W3, "map_W3.png"}}) {
        const QImage shot = shoot(size, GlobeMode::Flat, name);
        EXPECT_EQ(shot.size(), viewSize(size) + QSize(2, 2));
        EXPECT_NE(shot.pixel(10, 10), shot.pixel(shot.width() / 2, shot.height() / 2)) << name;
    }
}

TEST_F(MapScreenshot, SouthPolarFootprintLightsTheWholeBottomOfTheMap)
{
    if (!QFile::exists(mapFolder + "/Maps2D/Welt1L_1024.bmp"))
        GTEST_SKIP() << "map pictures not rendered";
    // NOAA 19 on its way over Antarctica: its footprint holds the south pole.
    select({"NOAA 19", "ISS (ZARYA)", "SO-50"});
    tracker::SatelliteCalculator calc;
    calc.load(session.elements.at(session.elements.indexOf("NOAA 19")));
    tracker::TrackState s;
    double t = 17345.5;
    while (t < 17346.5 && !(calc.computeAt(t, 0, s) && s.latitude < -78))
        t += 1.0 / 1440;
    ASSERT_LT(s.latitude, -78);
    clock.setTracker(t);
    session.switches.physicalMaps = false;
    const QImage shot = shoot(tracker::WindowSize::W3, GlobeMode::Flat, "map_W3_south_polar.png");
    // The last map row is lit across the whole width: Antarctica's light ice.
    const int bottom = shot.height() - 2; // above the frame's border
    for (int x = 1; x < shot.width() - 1; x += 3)
        ASSERT_GT(qGray(shot.pixel(x, bottom)), 150) << x;
}

TEST_F(MapScreenshot, W3LargeGlobe)
{
    if (!QFile::exists(mapFolder + "/Maps3D_2/000045_h.bmp"))
        GTEST_SKIP() << "globe pictures not rendered";
    const QImage shot = shoot(tracker::WindowSize::W3, GlobeMode::Large, "map_W3_3D2.png");
    EXPECT_EQ(shot.pixel(5, 5) & 0xffffff, 0u); // black round the globe
}

} // namespace
} // namespace velkora::map::test
