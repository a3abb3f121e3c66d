/*
 * Checks the map's pure geometry against fixed, hand-worked numbers. It covers frame sizes per
 * scale and zoom, where latitude and longitude land in pixels, and footprint outlines and half
 * widths. It also covers wrapping across the side edges, direction arrows, zoom-2 cuts and view
 * rotation, the locator under the mouse, and the globe's bins and projection. Each test calls a
 * free function with literal inputs, so any change of rounding or origin in the geometry shows up
 * here.
 */
#include "map/Globe.h"
#include "map/MapGeometry.h"
#include "orbit/SubSatellitePoint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkora::map {
namespace {

// A 600 x 300 frame and its zoom-2 twin of 1200 x 600, shared by the tests below.
const MapFrame kW1 = MapFrame::forScale(1.0, false);
const MapFrame kW1Zoom = MapFrame::forScale(1.0, true);

TEST(MapGeometry, FramesHaveTheTableSizes)
{
    struct Case {
        double scale;
        QSize zoom1, zoom2;
    };
    // The width is 600 times the scale and the height half of that, and zoom 2 doubles both; for
    // example 1.6 gives 960 x 480 and 1920 x 960.
    for (const Case &c : {Case{1.0, {600, 300}, {1200, 600}}, Case{1.25, {750, 375}, {1500, 750}},
                          Case{1.6, {960, 480}, {1920, 960}}, Case{2.0, {1200, 600}, {2400, 1200}},
                          Case{2.5, {1500, 750}, {3000, 1500}}}) {
        EXPECT_EQ(MapFrame::forScale(c.scale, false).size, c.zoom1) << c.scale;
        EXPECT_EQ(MapFrame::forScale(c.scale, true).size, c.zoom2) << c.scale;
    }
}

TEST(MapGeometry, PointsEitherSideOfTheDateLineSitAtOppositeEdges)
{
    // Longitudes past 180 wrap: 180.1 and -179.9 both land on column 0, and 179.9 on the last
    // column, 599. The equator is row 149, not 150.
    EXPECT_EQ(markPoint(kW1, 0, 179.9), QPoint(599, 149));
    EXPECT_EQ(markPoint(kW1, 0, 180.1), QPoint(0, 149));
    EXPECT_EQ(markPoint(kW1, 0, -179.9), QPoint(0, 149));
    // Greenwich is in the middle; the poles are the top and bottom rows.
    EXPECT_EQ(markPoint(kW1, 0, 0), QPoint(299, 149));
    EXPECT_EQ(markPoint(kW1, 90, 0).y(), 0);
    EXPECT_EQ(markPoint(kW1, -90, 0).y(), 299);
    // In zoom 2, latitude 45 is row 149, a quarter of the 600 rows down, and 90 east is column
    // 899.
    EXPECT_EQ(markPoint(kW1Zoom, 45, 90), QPoint(899, 149));
}

TEST(MapGeometry, StationPointUsesTheWholeMap)
{
    // Unlike markPoint, the equator here is row 150, and 11.58 E gives column 319, which is 19
    // right of column 300 at longitude 0.
    EXPECT_EQ(stationPoint(kW1, 48.14, 11.58), QPoint(319, 70));
    EXPECT_EQ(stationPoint(kW1, 0, -90), QPoint(150, 150));
    // -90 and 270 are the same meridian and must give the same pixel.
    EXPECT_EQ(stationPoint(kW1, 0, 270), QPoint(150, 150));
    EXPECT_EQ(stationPoint(kW1Zoom, -45, 0), QPoint(600, 450));
}

TEST(FootprintOutline, PointsLieAtTheRadiusFromTheCentre)
{
    // The footprint radius of an 800 km orbit, as an angle in radians; dividing by
    // kRadiansPerDegree turns it into degrees.
    const double rho = orbit::footprintRadius(6378.135 + 800);
    // Due north and due east of a centre on the equator.
    const QPointF north = outlinePoint(0, 10, rho, 0);
    EXPECT_NEAR(north.y(), rho / kRadiansPerDegree, 1e-9);
    EXPECT_NEAR(north.x(), 10, 1e-9);
    // An azimuth of pi/2 points due east; on the equator the offset comes out in degrees of
    // longitude, to within 1e-4.
    const QPointF east = outlinePoint(0, 10, rho, kShortPi / 2);
    EXPECT_NEAR(east.x() - 10, rho / kRadiansPerDegree, 1e-4);
    EXPECT_NEAR(east.y(), 0, 1e-4);
    // The rows' half widths and the outline agree.
    const QPointF p = outlinePoint(40, 0, rho, 1.0);
    // footprintHalfWidth takes the colatitudes (pi/2 minus latitude) of the centre and of the row,
    // and returns radians. At the outline point's row it must match that point's longitude offset.
    EXPECT_NEAR(footprintHalfWidth(kShortPi / 2 - 40 * kRadiansPerDegree, rho, kShortPi / 2 - p.y() * kRadiansPerDegree),
                p.x() * kRadiansPerDegree, 1e-6);
}

TEST(FootprintOutline, GeostationaryFootprintIsAbout81Degrees)
{
    // At 42164 km from the centre, the footprint is about 81.3 degrees, both as a radius and as
    // the half width on the equator.
    const double rho = orbit::footprintRadius(42164);
    EXPECT_NEAR(rho / kRadiansPerDegree, 81.3, 0.1);
    EXPECT_NEAR(footprintHalfWidth(kShortPi / 2, rho, kShortPi / 2) / kRadiansPerDegree, 81.3, 0.1);
}

TEST(MapGeometry, WrapKeepsXOnTheMap)
{
    // Both directions wrap into 0..599: -5 gives 595, and 605 gives 5.
    EXPECT_DOUBLE_EQ(wrapX(-5, 600), 595);
    EXPECT_DOUBLE_EQ(wrapX(605, 600), 5);
    EXPECT_DOUBLE_EQ(wrapX(300, 600), 300);
}

TEST(DirectionArrow, PointsAlongTheMotionAcrossTheSideEdge)
{
    struct Case {
        const char *what;
        QPointF now, ahead;
        int width;
        bool east;
    };
    // Every case but the last crosses the side edge. For example, 599 to 1 on a 600-wide map is 2
    // pixels east, not 598 west, so the tip must lie right of the anchor.
    for (const Case &c : {Case{"east, zoom 1", {599, 100}, {1, 99}, 600, true},
                          Case{"west, zoom 1", {1, 100}, {599, 99}, 600, false},
                          Case{"east, zoom 2", {1199, 300}, {2, 298}, 1200, true},
                          Case{"west, zoom 2", {2, 300}, {1199, 298}, 1200, false},
                          Case{"east, no edge", {300, 100}, {302, 100}, 600, true}}) {
        const Arrow a = directionArrow(c.now, c.ahead, c.width);
        const QPoint tip = a.points[2]; // P2, 30 pixels along the direction
        EXPECT_EQ(tip.x() > a.anchor.x(), c.east) << c.what;
        // The motion is nearly level, so the tip's vertical offset stays below its horizontal one.
        EXPECT_LT(std::abs(tip.y() - a.anchor.y()), std::abs(tip.x() - a.anchor.x())) << c.what;
    }
}

TEST(DirectionArrow, AnchorAboveWhenMovingUpAndBelowOtherwise)
{
    // Moving up puts the anchor 10 pixels above the point, at (100, 90); moving down puts it 25
    // below, at (100, 125).
    const Arrow up = directionArrow({100, 100}, {101, 98}, 600);
    EXPECT_EQ(up.anchor, QPoint(100, 90));
    EXPECT_LT(up.points[2].y(), up.anchor.y()); // screen y grows downwards
    const Arrow down = directionArrow({100, 100}, {101, 102}, 600);
    EXPECT_EQ(down.anchor, QPoint(100, 125));
    EXPECT_GT(down.points[2].y(), down.anchor.y());
    // Straight north: P0 20 and P2 30 pixels above the anchor, barbs either side.
    const Arrow north = directionArrow({100, 100}, {100, 95}, 600);
    // Going north from the anchor (100, 90), P0 is 20 pixels and P2 is 30 pixels above it.
    EXPECT_EQ(north.points[0], QPoint(100, 70));
    EXPECT_EQ(north.points[2], QPoint(100, 60));
    EXPECT_LT(north.points[1].x(), 100);
    EXPECT_GT(north.points[3].x(), 100);
}

TEST(ViewCut, ZoomTwoStopsAtThePolesAndWrapsSideways)
{
    const QSize map(1200, 600), view(600, 300);
    // The cut is centred on the point (600 - 300 = 300) and y is clamped: 5 - 150 becomes 0, and
    // 595 - 150 stops at 299.
    EXPECT_EQ(zoomCut({600, 5}, map, view), QPoint(300, 0));
    EXPECT_EQ(zoomCut({600, 595}, map, view), QPoint(300, 299));
    // Sideways it wraps: 10 - 300 = -290, plus 1200, gives 910; y is 300 - 150 = 150.
    EXPECT_EQ(zoomCut({10, 300}, map, view), QPoint(910, 150));
    EXPECT_EQ(centredOffset(300, 600, 600), 0); // Greenwich: no rotation
    // The offset is the point minus half the view: 319 - 300 = 19.
    EXPECT_EQ(centredOffset(319, 600, 600), 19);
}

TEST(MouseLocator, ConvertsViewPixelsThroughTheOffsets)
{
    // View pixel plus offset gives the map pixel: 300 + 19 = 319, and 590 + 329 = 919, which wraps
    // to 319.
    EXPECT_EQ(locatorUnderMouse({319, 70}, {0, 0}, {600, 300}), "JN58");
    EXPECT_EQ(locatorUnderMouse({300, 70}, {19, 0}, {600, 300}), "JN58");
    // Wrapped past the right edge of the map.
    EXPECT_EQ(locatorUnderMouse({590, 70}, {329, 0}, {600, 300}), "JN58");
    // In zoom 2 the map pixel (38 + 600, 0 + 140) = (638, 140) halves to (319, 70), the same
    // locator.
    EXPECT_EQ(locatorUnderMouse({38, 0}, {600, 140}, {1200, 600}), "JN58");
}

TEST(MouseLocator, LabelKeepsClearOfTheTopAndRightEdges)
{
    const QSize view(600, 300);
    // The label sits 20 pixels above the mouse, goes below it when above would leave the top (10
    // gives 30), and is pulled left to 558 near the right edge.
    EXPECT_EQ(locatorLabelPosition({100, 100}, view), QPoint(100, 80));
    EXPECT_EQ(locatorLabelPosition({100, 10}, view), QPoint(100, 30));
    EXPECT_EQ(locatorLabelPosition({590, 100}, view), QPoint(558, 80));
}

TEST(Globe, CentresFallIntoTheirBins)
{
    struct Case {
        double lat, lon;
        const char *latLabel, *lonLabel;
    };
    // Bins are 45 degrees wide, with borders 22.5 degrees either side of each centre. So -67 falls
    // in _45 and -68 in _90, while longitude 337 stays in 315 and 338 wraps to 000. Negative
    // longitudes count from 360, so -23 is 337 and lands in bin 315.
    for (const Case &c : {Case{-90, 0, "_90", "000"}, Case{-68, 22, "_90", "000"}, Case{-67, 23, "_45", "045"},
                          Case{-23, 67, "_45", "045"}, Case{-22, 68, "000", "090"}, Case{22, 157, "000", "135"},
                          Case{23, 158, "045", "180"}, Case{68, 247, "045", "225"}, Case{69, 292, "090", "270"},
                          Case{90, 337, "090", "315"}, Case{48.1, 338, "045", "000"}, Case{10, -11.6, "000", "000"},
                          Case{10, -23, "000", "315"}}) {
        const GlobeBin bin = globeBin(c.lat, c.lon);
        EXPECT_EQ(bin.latitudeLabel(), c.latLabel) << c.lat << " " << c.lon;
        EXPECT_EQ(bin.longitudeLabel(), c.lonLabel) << c.lat << " " << c.lon;
    }
}

TEST(Globe, ProjectsTheVisibleHemisphereOnly)
{
    const GlobeFrame small = GlobeFrame::forMode(GlobeMode::Small);
    const GlobeBin bin{45, 90};
    // The small globe's disc centre is (374, 187); a point at the bin centre maps there, and its
    // antipode gives no point.
    EXPECT_EQ(globePoint(small, bin, 45, 90), QPointF(374, 187)); // the centre of the disc
    EXPECT_FALSE(globePoint(small, bin, -45, 270));                // the antipode
    const auto north = globePoint(small, bin, 90, 0);
    ASSERT_TRUE(north);
    EXPECT_EQ(north->x(), 374);
    EXPECT_LT(north->y(), 187);
    // 90 degrees east of the centre on the equator lies just on the limb.
    EXPECT_FALSE(globePoint(small, {0, 0}, 0, 90));
    EXPECT_TRUE(globePoint(small, {0, 0}, 0, 89));

    const GlobeFrame large = GlobeFrame::forMode(GlobeMode::Large);
    EXPECT_EQ(globePoint(large, {0, 0}, 0, 0), QPointF(479, 239));
}

TEST(Globe, InverseProjectionReturnsThePoint)
{
    const GlobeFrame frame = GlobeFrame::forMode(GlobeMode::Large);
    const GlobeBin bin{45, 315};
    for (const QPointF geo : {QPointF(50, -30), QPointF(10, -60), QPointF(80, 40)}) {
        const auto p = globePoint(frame, bin, geo.x(), geo.y());
        ASSERT_TRUE(p);
        // The pixel is turned into disc coordinates from -1 to 1, with y pointing up, before
        // inverting; the round trip must come back within half a degree.
        const auto back = globeInverse(bin, (p->x() - frame.offset - frame.radius) / frame.radius,
                                       (frame.radius - p->y()) / frame.radius);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x(), geo.x(), 0.5);
        EXPECT_NEAR(back->y(), geo.y(), 0.5);
    }
    // (0.8, 0.8) lies outside the unit disc, since 0.64 + 0.64 > 1, so there is no point.
    EXPECT_FALSE(globeInverse(bin, 0.8, 0.8));
}

} // namespace
} // namespace velkora::map
