/*
 * Checks that composing a footprint takes the light picture inside a circle of given angular
 * radius on the ground and the dark picture outside it, on the flat map and on the globe. Since
 * the light picture is all white and the dark one all black, each probe reads one pixel and checks
 * whether it is white. Cases cover a footprint across the date line, footprints over either pole,
 * a geostationary footprint and the edge of the globe disc. The last test checks how a mark picks
 * its colour from the pixel beneath it.
 */
#include "map/MapPainting.h"
#include "orbit/SubSatellitePoint.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace velkora::map {
namespace {

// Radii below are written in degrees and turned into radians by this factor.
constexpr double kDegree = kRadiansPerDegree;

// One expected result: a point in degrees and whether its pixel should be lit.
struct Probe {
    double lat, lon;
    bool lit;
};

// A small flat map (120 x 60) with a white light and a black dark picture.
class FootprintFill : public ::testing::Test {
protected:
    MapFrame frame = MapFrame::forScale(0.2, false);
    QImage light{frame.size, QImage::Format_RGB32}, dark{frame.size, QImage::Format_RGB32}, composition;

    FootprintFill()
    {
        light.fill(Qt::white);
        dark.fill(Qt::black);
    }

    void compose(double lat, double lon, double radius)
    {
        composeFootprint(composition, light, dark, MapProjection::flat(frame), lat, lon, radius);
    }

    // Negative longitudes are moved into 0..360 for flatPoint, so -170 becomes 190. The pixel is
    // clamped to the last column and row so that points on the far edge still read inside the
    // image.
    bool lit(double lat, double lon) const
    {
        const QPointF p = flatPoint(frame, lat, lon < 0 ? lon + 360 : lon);
        const QPoint px(std::min(static_cast<int>(p.x()), frame.width() - 1),
                        std::min(static_cast<int>(p.y()), frame.height() - 1));
        // Only exact white counts as lit.
        return composition.pixel(px) == QColor(Qt::white).rgb();
    }

    void expectProbes(std::initializer_list<Probe> probes, const char *what) const
    {
        for (const Probe &p : probes)
            EXPECT_EQ(lit(p.lat, p.lon), p.lit) << what << " at " << p.lat << ", " << p.lon;
    }
};

TEST_F(FootprintFill, LightInsideDarkOutside)
{
    compose(0, 0, 20 * kDegree);
    expectProbes({{0, 0, true}, {0, 15, true}, {15, 0, true}, {-12, -12, true},
                         {0, 30, false}, {40, 0, false}, {0, 180, false}, {25, 25, false}}, "centre");
}

TEST_F(FootprintFill, FootprintAcrossTheDateLineIsLitAtBothEdges)
{
    // A centre of 178 with a radius of 20 reaches 198, which is -162, so -170 is lit across the
    // date line and -150 is not.
    compose(0, 178, 20 * kDegree);
    expectProbes({{0, 178, true}, {0, -170, true}, {0, 165, true}, {10, -175, true},
                         {0, 150, false}, {0, -150, false}, {0, 0, false}}, "date line");
}

TEST_F(FootprintFill, PolesInsideLightTheWholeRowsBeyond)
{
    // 75 + 30 goes past 90, so the pole lies inside and the rows at 88 are lit at every longitude,
    // even at 180, half the globe away from the centre.
    compose(75, 0, 30 * kDegree);
    expectProbes({{88, 180, true}, {88, 90, true}, {88, -90, true}, {50, 0, true},
                         {50, 180, false}, {30, 0, false}}, "north");
    compose(-75, 120, 30 * kDegree);
    expectProbes({{-88, -60, true}, {-88, 0, true}, {-50, 120, true},
                         {-50, -60, false}, {-30, 120, false}}, "south");
    // Near the pole the footprint reaches far round in longitude, on both sides.
    compose(-79, -105, 27 * kDegree);
    expectProbes({{-60, -65, true}, {-60, -145, true}, {-68, -20, true}, {-68, 170, true},
                  {-50, -20, false}, {-50, 170, false}}, "south, wide");
}

TEST_F(FootprintFill, GeostationaryFootprint)
{
    // Probes at 92 and -66 lie 79 degrees from the centre at 13 and are lit. Probes at 100 and -75
    // lie 87 and 88 degrees away and are dark, so the radius lies between these.
    compose(0, 13, orbit::footprintRadius(42164));
    expectProbes({{0, 13, true}, {0, 92, true}, {0, -66, true}, {75, 13, true},
                         {0, 100, false}, {0, -75, false}, {0, -167, false}}, "geostationary");
}

TEST(GlobeFill, FootprintLitOnTheDiscOnly)
{
    const GlobeFrame g = GlobeFrame::forMode(GlobeMode::Small);
    const GlobeBin bin{0, 0};
    QImage light(g.canvasWidth, g.canvasHeight, QImage::Format_RGB32), dark(light.size(), QImage::Format_RGB32), out;
    light.fill(Qt::white);
    dark.fill(Qt::black);
    composeFootprint(out, light, dark, MapProjection::globe(g, bin), 0, 0, 20 * kDegree);
    auto at = [&](double lat, double lon) { return out.pixel(globePoint(g, bin, lat, lon)->toPoint()); };
    EXPECT_EQ(at(0, 0), QColor(Qt::white).rgb());
    EXPECT_EQ(at(10, 10), QColor(Qt::white).rgb());
    EXPECT_EQ(at(0, 40), QColor(Qt::black).rgb());
    EXPECT_EQ(out.pixel(5, 5), QColor(Qt::black).rgb()); // outside the disc
}

TEST(MarkColour, RedOnPureWhiteOrYellowOnly)
{
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(255, 255, 0));
    // A green value of 254 makes this pixel neither pure white nor pure yellow.
    image.setPixel(2, 0, qRgb(255, 254, 0));
    EXPECT_EQ(markColour(image, {0, 0}), QColor(Qt::red));
    EXPECT_EQ(markColour(image, {1, 0}), QColor(Qt::red));
    EXPECT_EQ(markColour(image, {2, 0}), QColor(Qt::white));
    // A point outside the image gets white, like any other pixel.
    EXPECT_EQ(markColour(image, {5, 0}), QColor(Qt::white));
    // A mark of its own colour (the sun's yellow letter) keeps it off white and yellow too.
    EXPECT_EQ(markColour(image, {1, 0}, Qt::yellow), QColor(Qt::red));
    EXPECT_EQ(markColour(image, {2, 0}, Qt::yellow), QColor(Qt::yellow));
}

} // namespace
} // namespace velkora::map
