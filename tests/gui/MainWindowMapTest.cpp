// The main window as a user sees it after a real start: the station mark at
// the station, the content sizes of every window size at 96 and 120 dots per
// inch with the map picture shown pixel for pixel, the pass-time switch
// redrawing the map at once, and screenshots for a person to look at.

#include "MainWindowFixture.h"
#include "map/MapDisplay.h"
#include "map/WindowSizes.h"
#include "map/ui/MapView.h"

#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace velkora;

namespace {

using MainWindowMapTest = testsupport::MainWindowFixture;

// Returns nullptr when the window has no map view; callers that dereference it assume one exists.
map::MapView *mapView(QWidget &window) { return window.findChild<map::MapView *>(); }

// A map pixel of the composed map as it shows in the view.
QPoint inView(const map::MapDisplay &display, QPoint mapPoint)
{
    // Subtracts the view's offset and wraps x on the frame's width, so a map point left of the
    // offset appears near the right edge of the view; y is not wrapped.
    const QPoint offset = display.viewOffset();
    return {static_cast<int>(map::wrapX(mapPoint.x() - offset.x(), display.frame().width())),
            mapPoint.y() - offset.y()};
}

bool markColoured(const QImage &image, QPoint p)
{
    // The alpha byte is masked off, so only the colour is compared.
    const QRgb c = image.pixel(p) & 0xffffff;
    return c == 0xffffff || c == 0xc0c0c0; // white or silver
}

TEST_F(MainWindowMapTest, StationMarkIsAtTheStationAfterStart)
{
    // Needed because the fixture's single tick does not yet show the composed map with its
    // overlays.
    window->tick(); // the overlays: the composed map becomes the view
    const map::MapView *view = mapView(*window);
    ASSERT_NE(view, nullptr);
    const map::MapDisplay &display = view->display();
    const auto &station = tracker.session().station;
    // A latitude of 0 would put the station on the equator, where the control point below lies, so
    // the control would prove nothing.
    ASSERT_NE(station.latitude, 0); // the delivered settings' station, read after the window was made
    const QPoint mark = inView(display, map::stationPoint(display.frame(), station.latitude, station.longitude));
    EXPECT_EQ(display.stationMapPoint(), map::stationPoint(display.frame(), station.latitude, station.longitude));
    // The four arm ends, 3 pixels left and up and 2 pixels right and down of the centre, must all
    // be mark-coloured.
    for (const QPoint arm : {QPoint(-3, 0), QPoint(2, 0), QPoint(0, -3), QPoint(0, 2)})
        EXPECT_TRUE(markColoured(view->picture(), mark + arm)) << arm.x() << "," << arm.y();
    // Point 0,0 serves as a control: fewer than four coloured arm ends there shows that the check
    // tells the mark apart from the plain map.
    const QPoint gulfOfGuinea = inView(display, map::stationPoint(display.frame(), 0, 0));
    int marked = 0;
    for (const QPoint arm : {QPoint(-3, 0), QPoint(2, 0), QPoint(0, -3), QPoint(0, 2)})
        marked += markColoured(view->picture(), gulfOfGuinea + arm);
    EXPECT_LT(marked, 4);
}

TEST_F(MainWindowMapTest, ContentHasTheSizeOfEveryWindowSize)
{
    using W = tracker::WindowSize;
    for (int dpi : {96, 120}) {
        for (W size : {W::W1, W::W2, W::W3, W::W4, W::W5}) {
            // At 120 dots per inch, W1 is not a choice, so that pair is never started.
            if (dpi == 120 && size == W::W1)
                continue; // not offered: W2 takes its place
            start(size, dpi);
            const map::WindowLayout layout = map::windowLayout(size, dpi, true);
            const QString what = map::windowSizeLabel(size) + QString(" at %1 dpi").arg(dpi);
            // The menu bar's height is taken off, because the layout's content size covers only
            // the area below it.
            const QSize content(window->width(), window->height() - window->menuBar()->height());
            EXPECT_EQ(content, layout.content) << what.toStdString() << ": " << content.width() << "x"
                                               << content.height();
            const map::MapView *view = mapView(*window);
            EXPECT_EQ(view->size(), layout.mapFrame) << what.toStdString();
            // The picture is 2 pixels smaller in each direction than the view, leaving a one-pixel
            // border on every side.
            EXPECT_EQ(view->picture().size(), layout.mapFrame - QSize(2, 2)) << what.toStdString();
            // Nothing is cut at the right edge.
            for (const char *name : {"ClockBox", "lblIllumination", "panRxTx", "panSwitches"}) {
                const QWidget *w = named<QWidget>(name);
                ASSERT_NE(w, nullptr) << name;
                // right() of a QRect is left plus width minus 1, so a widget that ends exactly at
                // the window's edge passes the check on width - 1.
                const QRect inWindow(w->mapTo(window.get(), QPoint(0, 0)), w->size());
                EXPECT_LE(inWindow.right(), window->width() - 1) << name << " " << what.toStdString();
            }
        }
    }
}

TEST_F(MainWindowMapTest, MapPicturesAreReadOnceAtStartAndAgainOnlyForANewSet)
{
    // The fixture's start: window built, shown, session shown, one tick.
    const map::MapDisplay &display = mapView(*window)->display();
    // The fixture's start loads the flat picture once. Clicking lblSun must reuse it, and only
    // lblMapKind, which switches the picture set, loads it again.
    EXPECT_EQ(display.flatPictureLoads(), 1);
    QTest::mouseClick(named<QLabel>("lblSun"), Qt::LeftButton);
    EXPECT_EQ(display.flatPictureLoads(), 1);
    QTest::mouseClick(named<QLabel>("lblMapKind"), Qt::LeftButton);
    EXPECT_EQ(display.flatPictureLoads(), 2);
}

TEST_F(MainWindowMapTest, UnchangedLabelsAreOutlinedOnceAcrossRedraws)
{
    // Several satellites make several labels, so the outlining cache has more than one entry to
    // hold.
    tracker.session().switches.multipleSatellites.current = true;
    const map::MapDisplay &display = mapView(*window)->display();
    // Through at least two full redraws at the same moment: the same labels.
    for (int i = 0; i < 8; ++i)
        window->tick();
    const QStringList labels = display.satelliteLabels();
    ASSERT_FALSE(labels.isEmpty());
    const int outlined = display.labelPictures().outlined();
    // Every label shown was outlined at least once; the second round of ticks must add none,
    // because unchanged texts reuse their outlines.
    EXPECT_GE(outlined, labels.size());
    for (int i = 0; i < 8; ++i)
        window->tick();
    EXPECT_EQ(display.satelliteLabels(), labels);
    EXPECT_EQ(display.labelPictures().outlined(), outlined);
    // Pass times as time remaining: new texts, outlined anew.
    QTest::mouseClick(named<QLabel>("lblPassTimes"), Qt::LeftButton);
    ASSERT_NE(display.satelliteLabels(), labels);
    EXPECT_GT(display.labelPictures().outlined(), outlined);
}

TEST_F(MainWindowMapTest, MapPictureIsShownPixelForPixel)
{
    window->tick();
    map::MapView *view = mapView(*window);
    const QImage shown = view->grab().toImage();
    const QImage &picture = view->picture();
    // A one-pixel frame surrounds the picture, so picture pixel x,y is shown at x+1,y+1.
    ASSERT_EQ(shown.size(), picture.size() + QSize(2, 2));
    // Pixels are sampled every 7th row and every 13th column, and alpha is masked off before
    // comparing.
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 13)
            ASSERT_EQ(shown.pixel(x + 1, y + 1) & 0xffffff, picture.pixel(x, y) & 0xffffff) << x << "," << y;
}

TEST_F(MainWindowMapTest, PassTimeSwitchRedrawsTheMapAtOnce)
{
    tracker.session().switches.multipleSatellites.current = true;
    window->tick();
    window->tick();
    const map::MapView *view = mapView(*window);
    const QStringList before = view->display().satelliteLabels();
    ASSERT_FALSE(before.isEmpty());
    auto *label = named<QLabel>("lblPassTimes");
    const QString caption = label->text();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_NE(label->text(), caption);
    // No tick runs between the click and this check, so the changed labels can only come from the
    // switch's own redraw.
    EXPECT_NE(view->display().satelliteLabels(), before); // no tick in between
}

TEST_F(MainWindowMapTest, ScreenshotsOfEverySizeAndMapKind)
{
    const QString folder = VELKORA_BINARY_DIR "/screenshots";
    QDir().mkpath(folder);
    using W = tracker::WindowSize;
    for (W size : {W::W1, W::W3, W::W5}) {
        for (bool physical : {false, true}) {
            start(size);
            // Each start reads the settings again, so the map kind is clicked only when the stored
            // kind differs from the one wanted.
            if (tracker.session().switches.physicalMaps != physical)
                QTest::mouseClick(named<QLabel>("lblMapKind"), Qt::LeftButton);
            // A restart keeps the engine's redraw counter: tick until the next full redraw.
            for (int i = 0; i < 7; ++i) {
                // The clock moves on one second before each tick, so the seven ticks reach a full
                // redraw at a new moment.
                clock.advanceSeconds(1);
                window->tick();
            }
            // The name ends in _BM for the physical map and _Pl for the other kind.
            const QString name = "main_" + map::windowSizeLabel(size) + (physical ? "_BM" : "_Pl") + ".png";
            EXPECT_TRUE(window->grab().toImage().save(folder + "/" + name)) << name.toStdString();
        }
    }
}

} // namespace

namespace {

TEST_F(MainWindowMapTest, StepHeaderStandsOverItsButtonsClearOfUplink)
{
    // Four pairs of size and dots per inch, taken over both densities and down to W2.
    for (const auto &[size, dpi] : {std::pair{tracker::WindowSize::W2, 96}, {tracker::WindowSize::W2, 120},
                                    {tracker::WindowSize::W4, 120}, {tracker::WindowSize::W5, 96}}) {
        start(size, dpi);
        QWidget *steps = named<QWidget>("StepHeader");
        ASSERT_NE(steps, nullptr);
        QList<QLabel *> figures = steps->findChildren<QLabel *>();
        // Sorted by x so that figure i sits above spin pair i in the order of pairs[].
        std::sort(figures.begin(), figures.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
        const char *pairs[] = {"SpnVfo10", "SpnVfo100", "SpnVfo400", "SpnVfo1000", "SpnVfo5000"};
        ASSERT_EQ(figures.size(), 5);
        for (int i = 0; i < 5; ++i) {
            const QWidget *pair = named<QWidget>(pairs[i]);
            const int centre = figures[i]->geometry().center().x();
            EXPECT_GE(centre, pair->x()) << pairs[i];
            EXPECT_LE(centre, pair->x() + pair->width()) << pairs[i];
            // The figure's text fits its label and stands clear of the one before.
            const int advance = figures[i]->fontMetrics().horizontalAdvance(figures[i]->text());
            EXPECT_LE(advance, figures[i]->width());
            if (i > 0) {
                const QLabel *before = figures[i - 1];
                // The previous text's right edge is its centre plus half its advance. For example,
                // a centre of 100 with an advance of 20 gives 110; a next centre of 125 with an
                // advance of 16 starts at 117, a gap of 7, which passes the 2-pixel minimum.
                const int beforeRight = before->geometry().center().x() +
                                        before->fontMetrics().horizontalAdvance(before->text()) / 2;
                EXPECT_GE(centre - advance / 2 - beforeRight, 2) << pairs[i];
            }
        }
        QLabel *uplink = nullptr;
        // If several labels read Uplink, the last one found is used.
        for (QLabel *l : named<QWidget>("panFrequencyHeader")->findChildren<QLabel *>())
            if (l->text() == "Uplink")
                uplink = l;
        ASSERT_NE(uplink, nullptr);
        // Both edges are mapped into window coordinates, because the two labels have different
        // parents.
        const int uplinkRight = uplink->mapTo(window.get(), QPoint(uplink->width(), 0)).x();
        const int headerLeft = figures[0]->mapTo(window.get(), QPoint(0, 0)).x();
        EXPECT_GE(headerLeft - uplinkRight, 3) << map::windowSizeLabel(size).toStdString() << " " << dpi;
    }
}

} // namespace

namespace {

// The top row's groups from left to right, in window coordinates.
QRect inWindow(const QWidget &window, const QWidget &widget)
{
    // Gives the widget's rectangle in window coordinates, so widgets with different parents can be
    // compared.
    return QRect(widget.mapTo(&window, QPoint(0, 0)), widget.size());
}

TEST_F(MainWindowMapTest, TopRowGroupsMeetAcrossTheWholeWidth)
{
    const QString folder = VELKORA_BINARY_DIR "/screenshots";
    QDir().mkpath(folder);
    using W = tracker::WindowSize;
    // The largest gap allowed, in pixels, between neighbouring groups and between the outer groups
    // and the map's edges.
    constexpr int kMostGap = 6;
    for (int dpi : {96, 120}) {
        for (W size : {W::W2, W::W3, W::W4, W::W5}) {
            start(size, dpi);
            const std::string what = (map::windowSizeLabel(size) + QString(" at %1 dpi").arg(dpi)).toStdString();
            const QRect switches = inWindow(*window, *named<QWidget>("panSwitches"));
            const QRect frequencies = inWindow(*window, *named<QWidget>("panRxTx"));
            const QRect clock = inWindow(*window, *named<QWidget>("ClockBox"));
            const QRect map = inWindow(*window, *mapView(*window));
            // Each edge must lie within kMostGap of its neighbour, so the row spans the map's
            // width with no wide hole; overlap is ruled out separately below.
            EXPECT_LE(switches.left() - map.left(), kMostGap) << what;
            EXPECT_LE(frequencies.left() - switches.right(), kMostGap) << what;
            EXPECT_LE(clock.left() - frequencies.right(), kMostGap) << what;
            EXPECT_LE(map.right() - clock.right(), kMostGap) << what;
            // In order, none over another.
            EXPECT_LT(switches.right(), frequencies.left()) << what;
            EXPECT_LT(frequencies.right(), clock.left()) << what;
            // Screenshots are saved only for W4 and W5, at both densities.
            if (size >= W::W4) {
                const QString name = "top_" + map::windowSizeLabel(size) + QString("_%1dpi.png").arg(dpi);
                EXPECT_TRUE(window->grab().toImage().save(folder + "/" + name)) << name.toStdString();
            }
        }
    }
}

} // namespace
