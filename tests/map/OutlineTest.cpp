// Footprint and day/night outlines as numbers and as pixels: an outline that
// holds a pole runs across the whole map without a closing line or a gap.

#include "map/MapPainting.h"
#include "orbit/Sun.h"
#include "orbit/SubSatellitePoint.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cmath>

namespace velkora::map {
namespace {

constexpr double kSunDistance = 100000000;
constexpr double kShortestSide = 3; // pixels: nothing is drawn the long way round

struct OutlineCase {
    const char *what;
    double latitude, longitude, radiusDegrees;
    enum { Closed, AcrossTheMap } shape;
};

double longestSegment(const QPolygonF &line)
{
    double longest = 0;
    for (int i = 1; i < line.size(); ++i)
        longest = std::max(longest, std::hypot(line[i].x() - line[i - 1].x(), line[i].y() - line[i - 1].y()));
    return longest;
}

TEST(Outline, NoLongSegmentsAndNoGapsOnAnyMapSize)
{
    const double sunRadius = orbit::footprintRadius(kSunDistance) / kRadiansPerDegree;
    for (const OutlineCase &c : {OutlineCase{"sun in December", -23.4, 30, sunRadius, OutlineCase::AcrossTheMap},
                                 OutlineCase{"sun in June", 23.4, -120, sunRadius, OutlineCase::AcrossTheMap},
                                 OutlineCase{"north-polar footprint", 80, 100, 30, OutlineCase::AcrossTheMap},
                                 OutlineCase{"south-polar footprint", -75, -170, 25, OutlineCase::AcrossTheMap},
                                 OutlineCase{"footprint over the date line", 10, 179.9, 20, OutlineCase::Closed},
                                 OutlineCase{"geostationary", 0, -75, 81.3, OutlineCase::Closed}}) {
        for (double scale : {1.0, 2.5}) {
            for (bool zoom2 : {false, true}) {
                const MapFrame frame = MapFrame::forScale(scale, zoom2);
                const auto lines = outlinePolylines(MapProjection::flat(frame), c.latitude, c.longitude,
                                                    c.radiusDegrees * kRadiansPerDegree);
                ASSERT_EQ(lines.size(), 1u) << c.what;
                const QPolygonF &line = lines.front();
                EXPECT_LE(longestSegment(line), kShortestSide) << c.what << " " << frame.width();
                const double drift = line.back().x() - line.front().x();
                if (c.shape == OutlineCase::Closed) {
                    EXPECT_NEAR(drift, 0, 0.01) << c.what;
                    EXPECT_NEAR(line.back().y(), line.front().y(), 0.01) << c.what;
                } else {
                    // Once round the pole: it ends a whole map width from its start, at the same row.
                    EXPECT_NEAR(std::abs(drift), frame.width(), 0.01) << c.what;
                    EXPECT_NEAR(line.back().y(), line.front().y(), 0.01) << c.what;
                }
            }
        }
    }
}

// Drawn on a black W1 map: the share of a row the outline lights.
double widestRowShare(const QImage &image)
{
    int widest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int lit = 0;
        for (int x = 0; x < image.width(); ++x)
            lit += qGreen(image.pixel(x, y)) > 40;
        widest = std::max(widest, lit);
    }
    return double(widest) / image.width();
}

TEST(Outline, DrawnSunLineHasNoFalseHorizontalLineAndNoGap)
{
    const MapFrame frame = MapFrame::forScale(1.0, false);
    const MapProjection projection = MapProjection::flat(frame);
    const orbit::SunPosition december = orbit::sunPosition(17345.5 + 177); // 2025-12-22
    ASSERT_LT(december.subSolarLatitude, -23);
    for (const auto &[latitude, longitude, radius] :
         {std::tuple{december.subSolarLatitude, december.subSolarLongitude, orbit::footprintRadius(kSunDistance)},
          std::tuple{-70.0, 20.0, 30 * kRadiansPerDegree}, std::tuple{75.0, -40.0, 25 * kRadiansPerDegree}}) {
        QImage image(frame.size, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(QPen(Qt::yellow, 1));
        drawOutline(painter, projection, latitude, longitude, radius);
        painter.end();
        EXPECT_LT(widestRowShare(image), 0.5) << latitude; // no line along a parallel
        // Every column is crossed: no gap at the top, the bottom or the side edges.
        for (int x = 0; x < image.width(); ++x) {
            int lit = 0;
            for (int y = 0; y < image.height(); ++y)
                lit += qGreen(image.pixel(x, y)) > 40;
            ASSERT_GT(lit, 0) << "column " << x << " at " << latitude;
        }
    }
}

} // namespace
} // namespace velkora::map

namespace velkora::map {
namespace {

TEST(LabelLayout, InZoom2ALabelStaysInTheVisibleCut)
{
    const MapProjection projection = MapProjection::flat(MapFrame::forScale(1.0, true)); // 1200 x 600
    const QRect cut(300, 200, 600, 300);
    LabelLayout layout(projection, cut);
    // A satellite in the cut's last rows: its label moves up into the cut.
    const QRect box = layout.place({600, 495}, QSize(120, 14));
    EXPECT_TRUE(cut.contains(box)) << box.x() << "," << box.y();
    // One below the cut keeps its label where it belongs (it is not seen).
    EXPECT_EQ(layout.place({600, 560}, QSize(120, 14)).top(), 560);
}

TEST(LabelLayout, LabelsStayInViewAndOffEachOther)
{
    const MapProjection projection = MapProjection::flat(MapFrame::forScale(1.0, false)); // 600 x 300
    LabelLayout layout(projection, QRect(450, 0, 600, 300)); // the view starts at map column 450 (centred elsewhere)
    const QSize size(120, 14);
    // Three satellites close together: three boxes, none over another.
    std::vector<QRect> boxes;
    for (QPoint at : {QPoint(100, 100), QPoint(104, 102), QPoint(98, 99)})
        boxes.push_back(layout.place(at, size));
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(boxes[i].adjusted(-LabelLayout::kGap, -LabelLayout::kGap, LabelLayout::kGap - 1,
                                           LabelLayout::kGap - 1)
                             .intersects(boxes[j]))
                << i << " " << j;
    // Near the view's right edge (map column 440 is view column 590) the box moves left into the view.
    const QRect edge = layout.place({440, 200}, size);
    const int viewLeft = static_cast<int>(wrapX(edge.left() - 450, 600));
    EXPECT_LE(viewLeft + size.width(), 600);
    EXPECT_GE(viewLeft, 0);
    // At the bottom of the map the box stays on it.
    EXPECT_LE(layout.place({300, 295}, size).bottom(), 299);
    // A reserved box (an arrow, here one that runs past the map's left edge) keeps labels off.
    const QRect arrow(-10, 40, 40, 30);
    layout.reserve(arrow);
    for (const QRect &arrowShown : {arrow, arrow.translated(600, 0)})
        EXPECT_FALSE(layout.place({0, 50}, size).intersects(arrowShown));
}

} // namespace
} // namespace velkora::map
