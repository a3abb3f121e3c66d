/*
 * Drives a MapDisplay over map pictures written as plain colours into a temporary folder, so each
 * pixel read back shows which picture or mark it came from. Tests build the display with start(),
 * then compose with composeMap and show with drawMapOverlays, in that order. Hooks count the views
 * shown and collect messages. Further tests cover zoom 2, rotation onto the station, ground
 * tracks, globe views, clicks, label texts, and a MapView widget driven by synthetic mouse
 * presses.
 */
#include "MapAppFixture.h"

#include "map/MapLabels.h"
#include "map/ui/MapView.h"

#include <QDir>
#include <QMouseEvent>
#include <QTemporaryDir>

namespace velkora::map::test {
namespace {

// stateAt adds the height to this to get the distance from the earth's centre, which sets the
// footprint size.
constexpr double kEarthRadius = 6378.135;

int countPixels(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
    return n;
}

// W1 at 96 dots per inch with plain-coloured map pictures in a temporary folder.
class MapDisplayTest : public MapAppFixture {
protected:
    QTemporaryDir folder;
    int viewsShown = 0;
    QStringList messages;

    MapDisplayTest()
    {
        select({"ISS (ZARYA)", "SO-50", "AO-73"});
        session.switches.centreFirst = true;
        session.switches.centreSecond = false; // Greenwich: the view is the map unrotated
        // Counting the views shown lets tests see exactly which step replaces the visible picture.
        mapHooks.showView = [this](const QImage &) { ++viewsShown; };
        mapHooks.showMessage = [this](const QString &m) { messages << m; };
    }

    // Writes a light and a dark map, one colour each, under Maps2D; the default names are the W1
    // pictures.
    void writeMaps(const QColor &light, const QColor &dark, QSize size = {600, 300}, const QString &light_name = "Welt1l.bmp",
                   const QString &dark_name = "Welt1d.bmp")
    {
        QDir(folder.path()).mkpath("Maps2D");
        writePicture("Maps2D/" + light_name, size, light);
        writePicture("Maps2D/" + dark_name, size, dark);
    }

    void writePicture(const QString &name, QSize size, const QColor &colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // A failed save would leave the display on plain fallback maps, so the test stops at once.
        ASSERT_TRUE(image.save(folder.path() + "/" + name, "BMP"));
    }

    // Only the fields the map reads are set: position, height, distance from the centre, and a
    // negative elevation.
    static tracker::TrackState stateAt(double lat, double lon, double height = 420)
    {
        tracker::TrackState s;
        s.latitude = lat;
        s.longitude = lon;
        s.altitude = height;
        s.distanceFromCentre = kEarthRadius + height;
        s.elevation = -10;
        return s;
    }
};

TEST_F(MapDisplayTest, FootprintShowsTheLightMapAndTheCrossFollowsTheColourRule)
{
    struct Case {
        QColor light;
        QColor cross;
    };
    // White and yellow light maps get a red cross; the grey one gets a white cross.
    for (const Case &c : {Case{Qt::white, Qt::red}, Case{Qt::yellow, Qt::red}, Case{QColor(200, 200, 200), Qt::white}}) {
        writeMaps(c.light, QColor(40, 40, 40));
        start(folder.path());
        display->composeMap(stateAt(10, 20));
        const QImage &image = display->composition();
        const QPoint sat = display->satellitePoint();
        EXPECT_EQ(sat, markPoint(display->frame(), 10, 20));
        EXPECT_EQ(QColor(image.pixel(sat + QPoint(5, 0))), c.cross) << c.light.name().toStdString();
        // A point 10 pixels from the satellite is inside the 420 km footprint and shows the light
        // map; a point at -60, -100 lies outside and shows the dark one.
        EXPECT_EQ(QColor(image.pixel(sat + QPoint(10, 10))), c.light);                // inside the footprint
        EXPECT_EQ(QColor(image.pixel(stationPoint(display->frame(), -60, -100))), QColor(40, 40, 40)); // outside
    }
}

TEST_F(MapDisplayTest, VisiblePictureIsReplacedOnlyByTheOverlayStep)
{
    writeMaps(Qt::white, Qt::black);
    start(folder.path());
    // Before any composition the view shows the black dark map, so there is not one white pixel.
    const int shownAtStart = viewsShown; // the dark map until the first composition
    EXPECT_EQ(countPixels(display->view(), qRgb(255, 255, 255)), 0);
    display->composeMap(stateAt(0, 0));
    // composeMap alone must not reach showView; only drawMapOverlays hands over the new picture,
    // and only once.
    EXPECT_EQ(viewsShown, shownAtStart);
    display->drawMapOverlays();
    EXPECT_EQ(viewsShown, shownAtStart + 1);
    EXPECT_EQ(display->view(), display->composition()); // centred on Greenwich: no rotation
}

TEST_F(MapDisplayTest, ViewIsRotatedOntoTheStation)
{
    writeMaps(Qt::white, Qt::black);
    session.switches.centreSecond = true; // centre on the observer
    start(folder.path());
    display->composeMap(stateAt(0, 0));
    display->drawMapOverlays();
    const int offset = display->viewOffset().x();
    // The station lies at map column 319, so the offset is 19.
    EXPECT_EQ(offset, centredOffset(stationPoint(display->frame(), 48.14, 11.58).x(), 600, 600));
    EXPECT_EQ(display->view().pixel(0, 200), display->composition().pixel(offset, 200));
    // View column 0 is map column offset, and the view wraps: its last column is the map column
    // just left of the offset.
    EXPECT_EQ(display->view().pixel(599, 200), display->composition().pixel(offset - 1, 200));
}

TEST_F(MapDisplayTest, ZoomTwoFollowsTheSatelliteAndStopsAtThePoles)
{
    session.switches.zoom2.current = true;
    // With no pictures in the folder, the display falls back to plain maps of the zoomed size,
    // 1200 x 600.
    start(folder.path()); // no pictures: plain ones of the doubled size
    EXPECT_EQ(display->frame().size, QSize(1200, 600));
    // The cut stops at the poles: 85 N gives top 0 and 85 S gives the lowest top, 299. The equator
    // is row 299 of 600, so it gives 299 - 150 = 149.
    for (const auto &[lat, top] : {std::pair{85.0, 0}, std::pair{-85.0, 299}, std::pair{0.0, 149}}) {
        display->composeMap(stateAt(lat, 170));
        display->drawMapOverlays();
        EXPECT_EQ(display->viewOffset().y(), top) << lat;
        EXPECT_EQ(display->view().size(), QSize(600, 300));
    }
    // Sideways, the cut follows the satellite rather than the station.
    EXPECT_EQ(display->viewOffset().x(), centredOffset(display->satellitePoint().x(), 1200, 600));
}

TEST_F(MapDisplayTest, TemporaryGroundTrackGoesWithTheNextFullRedraw)
{
    // Grey maps, so that white pixels come only from the marks and the track.
    writeMaps(QColor(90, 90, 90), QColor(90, 90, 90));
    start(folder.path());
    tick();
    const tracker::TrackState main = engine->mainState();
    display->composeMap(main);
    display->drawMapOverlays();
    const int whiteBefore = countPixels(display->view(), qRgb(255, 255, 255));

    // Cycling redraws the view at once, so the track's dots show without a new compose.
    display->cycleGroundTrack();
    EXPECT_EQ(groundTrackCaption(display->groundTrack()), "Gt");
    const int whiteWithTrack = countPixels(display->view(), qRgb(255, 255, 255));
    EXPECT_GT(whiteWithTrack, whiteBefore + 9 * 20); // dozens of 3 x 3 dots

    // The next full redraw drops the temporary track, the caption falls back to G-, and the white
    // count returns to its earlier value.
    display->composeMap(main);
    display->drawMapOverlays();
    EXPECT_EQ(groundTrackCaption(display->groundTrack()), "G-");
    EXPECT_EQ(countPixels(display->view(), qRgb(255, 255, 255)), whiteBefore);

    display->setGroundTrack(map::GroundTrackMode::Continuous);
    display->composeMap(main);
    display->drawMapOverlays();
    // The continuous track survives redraws with the same dots; cycling from it turns the track
    // off.
    EXPECT_EQ(countPixels(display->view(), qRgb(255, 255, 255)), whiteWithTrack);
    display->cycleGroundTrack();
    EXPECT_EQ(display->groundTrack(), GroundTrackMode::Off);
}

TEST_F(MapDisplayTest, GlobeViewsNeedTheirPictures)
{
    session.switches.windowSize = tracker::WindowSize::W3;
    session.switches.centreSecond = true;
    // The station's bin is latitude 045 and longitude 000, which gives the file stem 000045.
    start(folder.path());
    ASSERT_TRUE(display->globeAvailable());
    // Missing pictures give one message and keep the flat map.
    display->cycleGlobe();
    ASSERT_EQ(messages.size(), 1);
    const QString stem = folder.path() + "/Maps3D/000045";
    EXPECT_EQ(messages.first(), "Files " + stem + "_h.bmp and " + stem + "_d.bmp not found!");
    EXPECT_EQ(display->globeMode(), GlobeMode::Flat);

    // Small globe pictures for the station's bin, none of the large kind: 2D, 3D1, 2D.
    QDir(folder.path()).mkpath("Maps3D");
    writePicture("Maps3D/000045_h.bmp", {375, 375}, Qt::white);
    writePicture("Maps3D/000045_d.bmp", {375, 375}, Qt::darkBlue);
    EXPECT_FALSE(display->largeGlobesExist(MapKind::Political));
    QStringList captions;
    // With no large pictures the cycle skips 3D2, giving 3D1, 2D, 3D1, and raises no further
    // message.
    for (int i = 0; i < 3; ++i) {
        display->cycleGlobe();
        captions << globeCaption(display->globeMode());
    }
    EXPECT_EQ(captions.join(" "), "3D1 2D 3D1");
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(display->clickText({10, 10}).isEmpty()); // no locator on a globe

    // In W4 the 750 x 375 globe canvas sits in the middle of the 1200 x 600 view.
    session.switches.windowSize = tracker::WindowSize::W4;
    // selectMapSet reads the window size again; W4 keeps the small globe and centres its canvas,
    // so the middle pixel shows the dark picture and the border stays black.
    display->selectMapSet();
    ASSERT_EQ(display->globeMode(), GlobeMode::Small);
    EXPECT_EQ(display->view().size(), QSize(1200, 600));
    EXPECT_EQ(display->view().pixel(600, 300), QColor(Qt::darkBlue).rgb());
    EXPECT_EQ(display->view().pixel(10, 300), QColor(Qt::black).rgb());
    // W1 has no globe views.
    session.switches.windowSize = tracker::WindowSize::W1;
    // W1 offers no globe, so the display drops back to the flat map.
    display->selectMapSet();
    EXPECT_EQ(display->globeMode(), GlobeMode::Flat);
}

TEST_F(MapDisplayTest, ClickShowsTheLocatorUnlessTheMapIsStretched)
{
    start(folder.path());
    const QPoint station = stationPoint(display->frame(), 48.14, 11.58);
    // The locator text is padded with one space on each side.
    EXPECT_EQ(display->clickText(station), " JN58 ");
    display->setStretched(true);
    EXPECT_EQ(display->clickText(station),
              "Locator function disabled while map stretched,\n      click W1 - W5 to enable the function!");
}

TEST_F(MapDisplayTest, IlluminationLabelOnlyWithTheSunSwitch)
{
    start(folder.path());
    tracker::TrackState s = stateAt(0, 0);
    s.illuminated = true;
    // Without the sun switch there is no label, whatever the state.
    EXPECT_FALSE(display->illumination(s));
    session.switches.sunLine.current = true;
    EXPECT_EQ(display->illumination(s)->text, " Sat in Sun ");
    EXPECT_EQ(display->illumination(s)->foreground, QColor(Qt::yellow));
    s.illuminated = false;
    EXPECT_EQ(display->illumination(s)->text, " Sat eclipsed ");
    EXPECT_EQ(display->illumination(s)->background, QColor(Qt::black));
}

TEST(SatelliteMapLabel, ShowsTheNextEventAndMaxElevation)
{
    const double now = 17345.5;
    // 62.5 minutes after 12:00 is 13:02:30; AosLos prints the clock time (13:02) and Countdown the
    // time left (01:02).
    const double event = now + (62 + 0.5) / 1440; // 13:02:30
    struct Case {
        SatelliteMapLabel label;
        tracker::PassDisplay display;
        const char *text;
    };
    // Max elevation is printed as two digits, so 45.4 gives 45 and 7 gives 07. A false fourth
    // field prints ----- for the time, and the last case leaves maxE out.
    for (const Case &c : {Case{{1, "SO-50", false, true, event, now, 45.4, false}, tracker::PassDisplay::AosLos,
                               "B:SO-50 Aos:13:02 maxE:45"},
                          Case{{1, "SO-50", false, true, event, now, 7, false}, tracker::PassDisplay::Countdown,
                               "B:SO-50 Aos:01:02 maxE:07"},
                          Case{{11, "ISS", true, true, event, now, 80, false}, tracker::PassDisplay::AosLos,
                               "L:ISS Los:13:02 maxE:80"},
                          Case{{4, "AO-7", false, false, event, now, 0, false}, tracker::PassDisplay::Countdown,
                               "E:AO-7 Aos:----- maxE:00"},
                          Case{{2, "GOES 14", true, false, 0, now, 30, true}, tracker::PassDisplay::AosLos,
                               "C:GOES 14 Los:----- "}})
        EXPECT_EQ(satelliteMapLabel(c.label, c.display), c.text);
}

} // namespace
} // namespace velkora::map::test

namespace velkora::map::test {
namespace {

void click(QWidget &widget, QPoint at)
{
    // Only a press is sent, with no release.
    QMouseEvent press(QEvent::MouseButtonPress, at, widget.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
}

TEST_F(MapDisplayTest, MapViewTogglesTheLocatorLabelOnClicks)
{
    start(folder.path());
    MapView view(*display);
    view.resize(600, 300);
    view.show();
    const QPoint station = stationPoint(display->frame(), 48.14, 11.58);
    click(view, station);
    EXPECT_TRUE(view.locatorShown());
    EXPECT_EQ(view.locatorText(), " JN58 ");
    click(view, station);
    EXPECT_FALSE(view.locatorShown());

    // At twice the size, widget pixels halve back to view pixels, so station * 2 lands on the
    // station.
    view.resize(1200, 600); // stretched twice: the widget's pixels map back onto the view's
    click(view, station * 2);
    EXPECT_EQ(view.locatorText(), " JN58 ");
}

} // namespace
} // namespace velkora::map::test
