/*
 * Paints the main satellite's footprint and the marks around it. The dark picture is copied, and
 * the light picture is copied over it wherever a point lies within the footprint's central angle
 * of the satellite. On the flat map this is done in row spans; on a globe it is done pixel by
 * pixel through the globe's inverse projection. MapProjection hides whether points go to the flat
 * map or a globe bin, and the outline, arrow and label drawing all go through it. On the flat map,
 * drawWrapped repeats each drawing one map width to either side, so whatever runs past a side edge
 * shows at the other. LabelLayout places label boxes in turn, remembering each taken box so later
 * labels avoid it.
 */
#include "map/MapPainting.h"

#include "map/LabelPictures.h"

#include <QFontMetrics>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace velkora::map {
namespace {

// The double fmod brings negative longitudes into 0..360 as well: -190 gives 170.
double normalisedLongitude(double longitude) { return std::fmod(std::fmod(longitude, 360) + 360, 360); }

// Copies the light picture's pixels of one row between x0 and x1 (inclusive,
// unwrapped) into the composition, wrapping across the side edges.
void copyLightSpan(QImage &composition, const QImage &light, int y, double x0, double x1)
{
    const int w = composition.width();
    // A span as wide as the map or wider becomes the whole row, so no column is visited twice.
    if (x1 - x0 >= w - 1) {
        x0 = 0;
        x1 = w - 1;
    }
    // Only whole columns inside the span are lit: x0 = 10.2 and x1 = 20.8 light columns 11 to 20.
    const int first = static_cast<int>(std::ceil(x0));
    const int last = static_cast<int>(std::floor(x1));
    auto *out = reinterpret_cast<QRgb *>(composition.scanLine(y));
    const auto *in = reinterpret_cast<const QRgb *>(light.constScanLine(y));
    for (int x = first; x <= last; ++x) {
        // Raw QRgb access needs both pictures in RGB32, which composeFootprint provides. The light
        // picture is indexed with the composition's width, so it must be at least that wide. A
        // column such as x = -3 on a 600-wide row writes column 597.
        const int wrapped = ((x % w) + w) % w;
        out[wrapped] = in[wrapped];
    }
}

void composeFlat(QImage &composition, const QImage &light, const MapFrame &frame, double latitude, double longitude,
                 double radius)
{
    // Row y has colatitude y / pixelsPerRadian, counted from the north pole at row 0.
    const double centreX = flatPoint(frame, latitude, longitude).x();
    const double theta0 = kShortPi / 2 - latitude * kRadiansPerDegree;
    const double k = frame.pixelsPerRadian();
    for (int y = 0; y < composition.height(); ++y) {
        const double theta = y / k;
        // The row is skipped when even its nearest point on the centre's meridian lies outside the
        // radius.
        if (std::cos(theta0 - theta) < std::cos(radius)) // farther than the radius along the meridian
            continue;
        // A row that reaches round a pole is lit across the whole map.
        const bool wholeRow = std::cos(theta0 + theta) >= std::cos(radius);
        const double half = wholeRow ? kShortPi * k : footprintHalfWidth(theta0, radius, theta) * k;
        copyLightSpan(composition, light, y, centreX - half, centreX + half);
    }
}

void composeGlobe(QImage &composition, const QImage &light, const MapProjection &projection, double latitude,
                  double longitude, double radius)
{
    // Only the square around the disc is visited, with y upward in disc units. globeInverse
    // returns latitude in x and longitude in y, and nothing off the disc. A pixel is lit when the
    // cosine of its central angle from the satellite is at least cos(radius).
    const GlobeFrame &g = projection.globeFrame();
    const double phi = latitude * kRadiansPerDegree;
    const double cosRadius = std::cos(radius);
    const double cx = g.offset + g.radius, cy = g.radius;
    for (int y = 0; y < std::min(composition.height(), 2 * g.radius + 1); ++y) {
        auto *out = reinterpret_cast<QRgb *>(composition.scanLine(y));
        const auto *in = reinterpret_cast<const QRgb *>(light.constScanLine(y));
        for (int x = g.offset; x <= g.offset + 2 * g.radius && x < composition.width(); ++x) {
            const auto geo = globeInverse(projection.bin(), (x - cx) / g.radius, (cy - y) / g.radius);
            if (!geo)
                continue;
            const double p = geo->x() * kRadiansPerDegree;
            const double dl = (geo->y() - longitude) * kRadiansPerDegree;
            if (std::sin(p) * std::sin(phi) + std::cos(p) * std::cos(phi) * std::cos(dl) >= cosRadius)
                out[x] = in[x];
        }
    }
}

} // namespace

MapProjection MapProjection::flat(const MapFrame &frame)
{
    MapProjection p;
    p.m_frame = frame;
    return p;
}

// The frame takes the canvas size, so width and height users see the canvas. pixelsPerDegree keeps
// its default of 0.
MapProjection MapProjection::globe(const GlobeFrame &frame, const GlobeBin &bin)
{
    MapProjection p;
    p.m_frame.size = QSize(frame.canvasWidth, frame.canvasHeight);
    p.m_globe = frame;
    p.m_bin = bin;
    return p;
}

// A flat point never fails, and its longitude is first brought into 0..360. A globe point is
// whatever globePoint returns, which may be empty.
std::optional<QPointF> MapProjection::point(double latitude, double longitude) const
{
    if (m_globe)
        return globePoint(*m_globe, m_bin, latitude, longitude);
    return flatPoint(m_frame, latitude, normalisedLongitude(longitude));
}

std::optional<QPoint> MapProjection::markPoint(double latitude, double longitude) const
{
    // On a globe the point is only rounded, without the flat map's one-pixel shift and clamp.
    if (m_globe) {
        const auto p = point(latitude, longitude);
        return p ? std::optional<QPoint>(p->toPoint()) : std::nullopt;
    }
    return map::markPoint(m_frame, latitude, longitude);
}

bool isWhiteOrYellow(const QImage &image, QPoint p)
{
    if (!image.rect().contains(p))
        return false;
    // Alpha is masked off so only the colour counts. Points off the picture count as neither white
    // nor yellow.
    const QRgb c = image.pixel(p) & 0xffffff;
    return c == 0xffffff || c == 0xffff00;
}

QColor markColour(const QImage &image, QPoint p, const QColor &usual)
{
    // A white or yellow pixel under the point switches the mark to red; any other pixel keeps the
    // usual colour.
    return isWhiteOrYellow(image, p) ? QColor(Qt::red) : usual;
}

void composeFootprint(QImage &composition, const QImage &light, const QImage &dark, const MapProjection &projection,
                      double latitude, double longitude, double radius)
{
    // The dark picture becomes the base. Both pictures go to RGB32 because the copies work on raw
    // QRgb rows, and the light picture must be at least the composition's size.
    composition = dark.convertToFormat(QImage::Format_RGB32);
    const QImage lightRgb = light.convertToFormat(QImage::Format_RGB32);
    if (projection.isGlobe())
        composeGlobe(composition, lightRgb, projection, latitude, longitude, radius);
    else
        composeFlat(composition, lightRgb, projection.frame(), latitude, longitude, radius);
}

namespace {

// One traced point of an outline: its bearing from the centre, its longitude
// (degrees, unwrapped along the line) and its pixel.
struct TracedPoint {
    double bearing;
    double longitude;
    QPointF pixel;
};

// 720 steps set a bearing every half degree. A step is split in halves at most 8 times, so into at
// most 256 pieces.
constexpr int kOutlineSteps = 720;
constexpr double kOutlinePixelStep = 2.0; // finer where the line runs fast (near a pole)
constexpr int kOutlineMaxSplits = 8;

// Brings a difference into -180..180: 350 gives -10, and -190 gives 170.
double signedDegrees(double d) { return d - 360 * std::floor((d + 180) / 360); }

// The flat outline as one line: x continues across the side edges, so an
// outline round a pole ends a whole map width from where it began.
QPolygonF flatOutline(const MapFrame &frame, double latitude, double longitude, double radius)
{
    const double k = frame.pixelsPerDegree;
    // The first point gets its pixel from flatPoint. Each later point moves x by the shortest
    // signed longitude step from the one before, so x can leave 0..width while the line stays
    // unbroken. y always comes straight from the latitude.
    auto traced = [&](double bearing, const TracedPoint *from) {
        const QPointF geo = outlinePoint(latitude, longitude, radius, bearing);
        if (!from)
            return TracedPoint{bearing, geo.x(), flatPoint(frame, geo.y(), normalisedLongitude(geo.x()))};
        const double lon = from->longitude + signedDegrees(geo.x() - from->longitude);
        return TracedPoint{bearing, lon, QPointF(from->pixel.x() + (lon - from->longitude) * k, (90 - geo.y()) * k)};
    };
    QPolygonF line;
    std::function<void(const TracedPoint &, double, int)> stepTo = [&](const TracedPoint &from, double bearing,
                                                                      int splits) {
        const TracedPoint to = traced(bearing, &from);
        const QPointF d = to.pixel - from.pixel;
        // The bearing interval is halved while the pixel step exceeds kOutlinePixelStep in either
        // axis. Each final piece appends only its far end, and the first half runs before the
        // second, so points stay in bearing order.
        if (splits < kOutlineMaxSplits && std::max(std::abs(d.x()), std::abs(d.y())) > kOutlinePixelStep) {
            stepTo(from, (from.bearing + bearing) / 2, splits + 1);
            stepTo(traced((from.bearing + bearing) / 2, &from), bearing, splits + 1);
            return;
        }
        line << to.pixel;
    };
    // The walk runs from bearing 0 to 2pi. current is traced again from itself after each step,
    // keeping the unwrapped longitude continuous from step to step.
    TracedPoint current = traced(0, nullptr);
    line << current.pixel;
    for (int i = 1; i <= kOutlineSteps; ++i) {
        const double bearing = 2 * kShortPi * i / kOutlineSteps;
        stepTo(current, bearing, 0);
        current = traced(bearing, &current);
    }
    return line;
}

std::vector<QPolygonF> globeOutline(const MapProjection &projection, double latitude, double longitude, double radius)
{
    std::vector<QPolygonF> pieces(1);
    // Visible points join the current piece. A hidden point ends the piece, but only a piece that
    // holds points, so a run of hidden points leaves no empty pieces between. The last piece can
    // still be empty. Bearings 0 and 2pi are both traced, so a wholly visible outline closes.
    for (int i = 0; i <= kOutlineSteps; ++i) {
        const QPointF geo = outlinePoint(latitude, longitude, radius, 2 * kShortPi * i / kOutlineSteps);
        if (const auto p = projection.point(geo.y(), geo.x()))
            pieces.back() << *p;
        else if (!pieces.back().isEmpty())
            pieces.emplace_back();
    }
    return pieces;
}

} // namespace

std::vector<QPolygonF> outlinePolylines(const MapProjection &projection, double latitude, double longitude,
                                        double radius)
{
    if (projection.isGlobe())
        return globeOutline(projection, latitude, longitude, radius);
    return {flatOutline(projection.frame(), latitude, longitude, radius)};
}

void drawOutline(QPainter &painter, const MapProjection &projection, double latitude, double longitude, double radius)
{
    const std::vector<QPolygonF> lines = outlinePolylines(projection, latitude, longitude, radius);
    // Antialiasing and the empty brush are set between save and restore, so the caller's painter
    // state comes back. The pen is the caller's.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    drawWrapped(painter, projection, [&] {
        for (const QPolygonF &line : lines)
            painter.drawPolyline(line);
    });
    painter.restore();
}

void drawWrapped(QPainter &painter, const MapProjection &projection, const std::function<void()> &draw)
{
    if (projection.isGlobe()) {
        draw();
        return;
    }
    const int width = projection.frame().width();
    // Copies are drawn at shifts 0, -width and +width, each under its own save and restore so the
    // translations don't add up. A drawing with x anywhere in -width..2*width thus shows on the
    // map.
    for (int shift : {0, -width, width}) {
        painter.save();
        painter.translate(shift, 0);
        draw();
        painter.restore();
    }
}

void drawCross(QPainter &painter, QPoint centre, int plus, int minus, const QColor &colour, int penWidth)
{
    // plus sets the arms to the right and down, minus those to the left and up. The pen stays set
    // after the call.
    painter.setPen(QPen(colour, penWidth));
    painter.drawLine(centre + QPoint(plus, 0), centre - QPoint(minus, 0));
    painter.drawLine(centre + QPoint(0, plus), centre - QPoint(0, minus));
}

void drawArrow(QPainter &painter, const MapProjection &projection, const QImage &image, const Arrow &arrow)
{
    QPoint p0 = arrow.points[0];
    // P0 may lie past a side edge, so the colour is sampled at its wrapped column. The polyline
    // itself stays unwrapped, and drawWrapped's copies bring it onto the map.
    if (!projection.isGlobe())
        p0.setX(static_cast<int>(wrapX(p0.x(), image.width())));
    painter.setPen(QPen(markColour(image, p0), 1));
    const std::array<QPoint, 6> line{arrow.anchor, arrow.points[0], arrow.points[1],
                                     arrow.points[2], arrow.points[3], arrow.points[0]};
    drawWrapped(painter, projection, [&] { painter.drawPolyline(line.data(), static_cast<int>(line.size())); });
}

// Columns are view columns but rows are map rows. The top is held at 0 or below it, and the height
// is cut so the view ends at the map's bottom. Only the flat map wraps.
LabelLayout::LabelLayout(const MapProjection &projection, const QRect &visible)
    : m_mapWidth(projection.frame().width()), m_mapHeight(projection.frame().height()), m_viewLeft(visible.left()),
      m_viewWidth(visible.width()), m_viewTop(std::max(0, visible.top())),
      m_viewHeight(std::min(visible.height(), m_mapHeight - m_viewTop)), m_wraps(!projection.isGlobe())
{
}

int LabelLayout::toView(int x) const
{
    const int viewX = x - m_viewLeft;
    // For example, map width 600, view left 500 and x 50 give -450, which wraps to 150.
    return m_wraps ? static_cast<int>(wrapX(viewX, m_mapWidth)) : viewX;
}

void LabelLayout::reserve(const QRect &box)
{
    // Only the horizontal position changes, taken from the box's left edge.
    const QRect inView = box.translated(toView(box.left()) - box.left(), 0);
    m_taken.push_back(inView);
    // A box that runs past the map's side edge shows at the other one too.
    if (m_wraps)
        for (int shift : {-m_mapWidth, m_mapWidth})
            m_taken.push_back(inView.translated(shift, 0));
}

bool LabelLayout::isFree(const QRect &box) const
{
    // A box within kGap pixels of any taken box counts as taken.
    const QRect withGap = box.adjusted(-kGap, -kGap, kGap, kGap);
    return std::none_of(m_taken.begin(), m_taken.end(), [&](const QRect &r) { return r.intersects(withGap); });
}

QRect LabelLayout::keptInside(QRect box) const
{
    // Without wrapping, a box may not pass the map's right edge. The max with 0 pins a box larger
    // than the view at the left and the top.
    const int width = m_wraps ? m_viewWidth : std::min(m_viewWidth, m_mapWidth);
    box.moveLeft(std::clamp(box.left(), 0, std::max(0, width - box.width())));
    box.moveTop(std::clamp(box.top(), m_viewTop, m_viewTop + std::max(0, m_viewHeight - box.height())));
    return box;
}

QRect LabelLayout::place(QPoint at, QSize size)
{
    const int viewX = toView(at.x());
    // The box is centred under the point horizontally and starts at its row.
    QRect box(QPoint(viewX - size.width() / 2, at.y()), size);
    // A satellite out of view (zoom 2, a globe's edge) keeps its label where
    // it belongs; one in view keeps its whole label in view.
    const bool inView = viewX >= 0 && viewX < m_viewWidth && at.y() >= m_viewTop && at.y() < m_viewTop + m_viewHeight;
    if (inView)
        box = keptInside(box);
    // The nearest free place: row by row away from the satellite (above, then
    // below), in each row centred first, then half or a whole label aside.
    const int rowStep = size.height() + kGap;
    // k = 0, 1, 2, 3, 4, ... gives rows 0, -1, +1, -2, +2, ..., one label height plus kGap apart,
    // until the rows span the map's height either way.
    const int rows = m_mapHeight / rowStep;
    const int half = size.width() / 2 + kGap, whole = size.width() + kGap;
    for (int k = 0; k <= 2 * rows; ++k) {
        const int row = k % 2 == 0 ? k / 2 : -(k + 1) / 2;
        for (int shift : {0, -half, half, -whole, whole}) {
            QRect moved = box.translated(shift, row * rowStep);
            if (inView)
                moved = keptInside(moved);
            // Rows are checked against the map, not the view, so an out-of-view label can still
            // sit outside the view.
            if (moved.top() < 0 || moved.bottom() >= m_mapHeight)
                continue;
            if (isFree(moved)) {
                m_taken.push_back(moved);
                // The box goes back into map columns by adding the view's left. The caller draws
                // it through drawWrapped, so it need not be wrapped.
                return moved.translated(m_viewLeft, 0);
            }
        }
    }
    m_taken.push_back(box); // a crowded map: the label goes where it belongs
    return box.translated(m_viewLeft, 0);
}

void drawLabel(QPainter &painter, const MapProjection &projection, const QRect &box, const QImage &picture)
{
    // The picture carries a kMargin border around the text, so it starts that far up and to the
    // left of the box.
    const QPoint corner = box.topLeft() - QPoint(LabelPictures::kMargin, LabelPictures::kMargin);
    drawWrapped(painter, projection, [&] { painter.drawImage(corner, picture); });
}

} // namespace velkora::map
