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

// Twelve satellites at several moments: no label over another label, an arrow
// or the sun's letter, and every label inside the map.
TEST_F(MapScreenshot, LabelsNeitherCollideNorLeaveTheMap)
{
    if (!QFile::exists(mapFolder + "/Maps2D/Welt1l.bmp"))
        GTEST_SKIP() << "map pictures not rendered";
    select({"ISS (ZARYA)", "OSCAR 7 (AO-7)", "SO-50", "AO-73", "AO-91", "PO-101", "IO-86", "RS-44", "MO-122",
            "SO-124", "NOAA 15", "NOAA 18"});
    for (tracker::WindowSize size : {tracker::WindowSize::W1, tracker::WindowSize::W2, tracker::WindowSize::W3}) {
        for (int moment = 0; moment < 4; ++moment) {
            clock.setTracker(17345.5 + moment * 0.137);
            const QString name = "map_labels_" + windowSizeLabel(size) + QString("_%1.png").arg(moment);
            shoot(size, GlobeMode::Flat, name);
            SCOPED_TRACE(name.toStdString());
            const std::vector<QRect> &labels = display->labelBoxes();
            EXPECT_EQ(labels.size(), 11u);
            const QRect map(QPoint(0, 0), viewSize(size));
            for (std::size_t i = 0; i < labels.size(); ++i) {
                EXPECT_TRUE(map.contains(labels[i])) << display->satelliteLabels().value(int(i)).toStdString();
                // Apart by more than a pixel, so that two labels never read as one line.
                for (std::size_t j = i + 1; j < labels.size(); ++j)
                    EXPECT_FALSE(labels[i].adjusted(-2, -2, 2, 2).intersects(labels[j]))
                        << display->satelliteLabels().value(int(i)).toStdString() << " and "
                        << display->satelliteLabels().value(int(j)).toStdString();
                for (const QRect &arrow : display->arrowBoxes())
                    EXPECT_FALSE(labels[i].intersects(arrow)) << display->satelliteLabels().value(int(i)).toStdString();
                if (const auto sun = display->sunLetterBox())
                    EXPECT_FALSE(labels[i].intersects(*sun));
            }
        }
    }
}

// The sun's letter is yellow on the dark map, not white like a satellite's label.
TEST_F(MapScreenshot, SunLetterIsYellow)
{
    if (!QFile::exists(mapFolder + "/Maps2D/Welt1l.bmp"))
        GTEST_SKIP() << "map pictures not rendered";
    session.switches.multipleSatellites.current = false;
    session.switches.groundTrack = false;
    const QImage shot = shoot(tracker::WindowSize::W1, GlobeMode::Flat, "map_sun_letter_W1.png");
    const auto box = display->sunLetterBox();
    ASSERT_TRUE(box.has_value());
    const QImage &view = display->view();
    // At this moment the sun stands over the dark sea: no red, no white, yellow.
    int yellow = 0, white = 0, red = 0;
    for (int y = box->top(); y <= box->bottom(); ++y)
        for (int x = box->left(); x <= box->right(); ++x) {
            const QColor c = view.pixelColor(x, y);
            yellow += c.red() > 200 && c.green() > 200 && c.blue() < 80;
            white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            red += c.red() > 200 && c.green() < 80 && c.blue() < 80;
        }
    EXPECT_GT(yellow, 5);
    EXPECT_EQ(white, 0);
    EXPECT_EQ(red, 0);
    shot.copy(box->adjusted(-10, -10, 12, 12)).scaled(box->size() * 8).save(shotFolder + "/map_sun_letter_zoomed.png");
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
