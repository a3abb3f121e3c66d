/*
 * Keeps the tracker's map picture. The flat pair m_light/m_dark or the globe pair
 * m_globeLight/m_globeDark is composed into m_composition with the main satellite's footprint, or
 * with just the station when there is no main satellite. Overlays are then drawn onto
 * m_composition, and updateView cuts m_view from it and passes it to the showView hook. composeMap
 * or composeMapWithoutMain has to run before drawMapOverlays; refresh() repeats both for the last
 * state. selectMapSet chooses m_frame and the pictures from window size, zoom, map kind and globe
 * mode.
 */
#include "map/MapDisplay.h"

#include "map/MapLabels.h"
#include "map/WindowSizes.h"

#include "orbit/SubSatellitePoint.h"
#include "tracker/PassPrediction.h"
#include "tracker/StationSettings.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace velkora::map {
namespace {

// Tracker time counts in days, so a minute is 1/1440 and a second 1/86400 of one.
constexpr double kMinute = 1.0 / 1440;
constexpr double kSecond = 1.0 / 86400;
constexpr double kSunDistance = 100000000; // km: the day/night line as a footprint
const QColor kSilver(192, 192, 192);
const QColor kGrey(128, 128, 128);

// findFile gives an empty path when nothing is found, and that yields a null image without opening
// anything.
QImage loadFound(const QString &path) { return path.isEmpty() ? QImage() : QImage(path); }

// A map picture at the size the layout needs; a plain one when the file is
// missing or unreadable, so the tracker keeps running.
QImage loadPicture(const QString &path, QSize size, const QColor &plain)
{
    QImage image = loadFound(path);
    if (image.isNull()) {
        image = QImage(size, QImage::Format_RGB32);
        image.fill(plain);
        return image;
    }
    // Scaling ignores aspect ratio so the picture matches the frame exactly; both pictures end up
    // in RGB32.
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_RGB32);
}

template <typename Hook, typename... Args>
void call(const Hook &hook, Args &&...args)
{
    // Hooks are optional; an empty one is skipped.
    if (hook)
        hook(std::forward<Args>(args)...);
}

} // namespace

QString groundTrackCaption(GroundTrackMode mode)
{
    switch (mode) {
    case GroundTrackMode::Off: return "G-";
    case GroundTrackMode::Once: return "Gt";
    case GroundTrackMode::Continuous: return "G+";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

MapDisplay::MapDisplay(const tracker::TrackerSession &session, const tracker::TrackingEngine &engine,
                       QString mapFolder, MapDisplayHooks hooks)
    : m_session(session), m_engine(engine), m_mapFolder(std::move(mapFolder)), m_hooks(std::move(hooks))
{
    // The ground track starts continuous when the start switch asks for it, otherwise off.
    m_groundTrack = session.switches.groundTrack ? GroundTrackMode::Continuous : GroundTrackMode::Off;
    // Whether large globes exist is checked once per map kind, by looking for the file
    // kLargeGlobeProbe in each large-globe folder.
    for (MapKind k : {MapKind::Political, MapKind::Physical})
        m_largeGlobes[static_cast<int>(k)] =
            !findFile(m_mapFolder + "/" + globeFolder(k, GlobeMode::Large), kLargeGlobeProbe).isEmpty();
    // The constructor ends by selecting the map set, which also sends the first view to showView.
    selectMapSet();
}

MapKind MapDisplay::kind() const { return m_session.switches.physicalMaps ? MapKind::Physical : MapKind::Political; }

tracker::WindowSize MapDisplay::windowSize() const
{
    return m_session.switches.effectiveWindowSize(m_session.dotsPerInch);
}

// Zoom applies only on the flat map, and only at window sizes where zoomAvailable allows it.
bool MapDisplay::zoomed() const
{
    return m_session.switches.zoom2.current && zoomAvailable(windowSize()) && m_globe == GlobeMode::Flat;
}

void MapDisplay::selectMapSet()
{
    const WindowLayout layout = windowLayout(windowSize(), m_session.dotsPerInch);
    m_frame = MapFrame::forScale(layout.mapScale, zoomed());
    const MapFiles files = flatMapFiles(windowSize(), zoomed());
    const QString folder = m_mapFolder + "/" + flatMapFolder(kind());
    const QString lightPath = findFile(folder, files.light);
    const QString darkPath = findFile(folder, files.dark);
    // Decoding the pictures is most of the start-up's drawing work: the window
    // selects the set again when it lays itself out, and a switch that changes
    // neither size nor pictures needs no new ones.
    const QString loaded = lightPath + "|" + darkPath + QString("|%1x%2").arg(m_frame.size.width()).arg(m_frame.size.height());
    // The key joins both paths and the frame size, so the same two files at the same size skip
    // decoding, while a new size reloads them.
    if (loaded != m_flatLoaded) {
        m_light = loadPicture(lightPath, m_frame.size, QColor(70, 110, 170));
        m_dark = loadPicture(darkPath, m_frame.size, QColor(20, 30, 50));
        m_flatLoaded = loaded;
        ++m_flatPictureLoads;
    }
    // Falls back to the flat map when the window size has no globe, when large mode is no longer
    // allowed, or when the centre's bin cannot be loaded.
    if (!globeAvailable() || (m_globe == GlobeMode::Large && !largeGlobeAllowed()))
        m_globe = GlobeMode::Flat;
    if (m_globe != GlobeMode::Flat && !loadGlobe(m_globe, globeBin(centre().latitude, centre().longitude)))
        m_globe = GlobeMode::Flat;
    // m_composition starts as the plain picture, so the view shows a map before any compose call.
    m_composition = m_globe == GlobeMode::Flat ? m_dark : m_globeDark;
    updateView();
}

MapProjection MapDisplay::projection() const
{
    if (m_globe == GlobeMode::Flat)
        return MapProjection::flat(m_frame);
    return MapProjection::globe(GlobeFrame::forMode(m_globe), m_globeBin);
}

// Centres on the main satellite when centreFirst is off and a main state is known; on the second
// observer, or 0/0 without one, when only centreFirst is set; otherwise on the station.
orbit::GeoPosition MapDisplay::centre() const
{
    const tracker::StartSwitches &sw = m_session.switches;
    if (!sw.centreFirst && m_main)
        return {m_main->latitude, m_main->longitude};
    if (sw.centreFirst && !sw.centreSecond)
        return m_observer2.value_or(orbit::GeoPosition{0, 0});
    return {m_session.station.latitude, m_session.station.longitude};
}

bool MapDisplay::loadGlobe(GlobeMode mode, const GlobeBin &bin)
{
    const QString folder = m_mapFolder + "/" + globeFolder(kind(), mode);
    // The stem names both files of a bin: longitude 45, latitude -45 gives ".../045_45". It also
    // serves as the cache key, so the same stem returns at once.
    const QString stem = folder + "/" + bin.longitudeLabel() + bin.latitudeLabel();
    if (stem == m_globeLoaded)
        return true;
    const QImage light = loadFound(findFile(folder, globeFileName(bin, true)));
    const QImage dark = loadFound(findFile(folder, globeFileName(bin, false)));
    // Both pictures are needed; when either is missing, a message names both files and the loaded
    // globe stays as it was.
    if (light.isNull() || dark.isNull()) {
        call(m_hooks.showMessage, "Files " + stem + "_h.bmp and " + stem + "_d.bmp not found!");
        return false;
    }
    const GlobeFrame g = GlobeFrame::forMode(mode);
    // Each globe image is placed at imageLeft on a black canvas of the mode's size, e.g. the
    // 480-pixel image at x 240 on 960x480.
    auto canvas = [&](const QImage &globe) {
        QImage image(g.canvasWidth, g.canvasHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter(&image).drawImage(g.imageLeft, 0, globe);
        return image;
    };
    m_globeLight = canvas(light);
    m_globeDark = canvas(dark);
    m_globeLoaded = stem;
    m_globeBin = bin;
    return true;
}

void MapDisplay::composeMapWithoutMain()
{
    // With no main satellite the map shows only the station cross; m_satellitePoint is set to the
    // station, so a zoomed view cuts round it.
    m_main.reset();
    m_withoutMain = true;
    const bool globe = m_globe != GlobeMode::Flat;
    if (globe)
        loadGlobe(m_globe, globeBin(centre().latitude, centre().longitude));
    // A copy, so the cross goes onto the composition and not onto the kept dark picture.
    m_composition = (globe ? m_globeDark : m_dark).copy();
    m_satellitePoint = stationMapPoint();
    const MapProjection proj = projection();
    // On the globe the station may be on the far side and give nothing; on the flat map it always
    // gets a point.
    const auto station = globe ? proj.point(m_session.station.latitude, m_session.station.longitude)
                               : std::optional<QPointF>(stationMapPoint());
    QPainter painter(&m_composition);
    if (station) {
        const int arms = zoomed() ? 4 : 3;
        drawWrapped(painter, proj, [&] { drawCross(painter, station->toPoint(), arms, arms + 1, kSilver, 3); });
    }
    // The sun is recomputed on each compose and left empty when the sun line is off, so
    // drawMapOverlays draws it only when the switch is on.
    m_sun.reset();
    if (m_session.switches.sunLine.current)
        m_sun = orbit::sunPosition(m_engine.clock().utcTrackerTime());
}

void MapDisplay::composeMap(const tracker::TrackState &main)
{
    m_main = main;
    m_withoutMain = false;
    const bool globe = m_globe != GlobeMode::Flat;
    if (globe)
        loadGlobe(m_globe, globeBin(centre().latitude, centre().longitude)); // a missing bin keeps the last globe
    const MapProjection proj = projection();
    composeFootprint(m_composition, globe ? m_globeLight : m_light, globe ? m_globeDark : m_dark, proj,
                     main.latitude, main.longitude, orbit::footprintRadius(main.distanceFromCentre));
    // A satellite with no mark point gets (-1, -1), which lies outside the composition, so
    // satelliteSeen is false and no cross is drawn.
    m_satellitePoint = proj.markPoint(main.latitude, main.longitude).value_or(QPoint(-1, -1));
    const bool satelliteSeen = m_composition.rect().contains(m_satellitePoint);
    // The cross colour is read from the composed picture under the satellite before any painting
    // starts.
    const QColor crossColour = markColour(m_composition, m_satellitePoint);

    QPainter painter(&m_composition);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1));
    drawOutline(painter, proj, main.latitude, main.longitude, orbit::footprintRadius(main.distanceFromCentre));
    const auto station = globe ? proj.point(m_session.station.latitude, m_session.station.longitude)
                               : std::optional<QPointF>(stationMapPoint());
    const int arms = zoomed() ? 4 : 3;
    drawWrapped(painter, proj, [&] {
        if (station)
            drawCross(painter, station->toPoint(), arms, arms + 1, main.elevation > 0 ? QColor(Qt::white) : kSilver, 3);
        if (m_observer2) {
            const auto p = globe ? proj.point(m_observer2->latitude, m_observer2->longitude)
                                 : std::optional<QPointF>(stationPoint(m_frame, m_observer2->latitude, m_observer2->longitude));
            if (p) {
                // The second observer's cross is a thicker white one with a thin blue one over it.
                drawCross(painter, p->toPoint(), 6, 6, Qt::white, 3);
                drawCross(painter, p->toPoint(), 6, 7, Qt::blue, 1);
            }
        }
        if (satelliteSeen)
            drawCross(painter, m_satellitePoint, 6, 7, crossColour, 3);
    });
    m_sun.reset();
    if (m_session.switches.sunLine.current)
        m_sun = orbit::sunPosition(m_engine.clock().utcTrackerTime());
}

void MapDisplay::drawMapOverlays()
{
    // Nothing has been composed yet: neither a main state nor a station-only map.
    if (!m_main && !m_withoutMain)
        return;
    // The label texts and the sun letter box are rebuilt on every redraw.
    m_labels.clear();
    m_sunLetter.reset();
    QPainter painter(&m_composition);
    if (m_sun)
        drawSunOverlays(painter);
    // Arrow boxes are collected so that drawLabels can keep labels off them.
    std::vector<QRect> arrows;
    if (m_main && m_session.switches.directionArrows.current)
        if (const auto box = drawSatelliteArrow(painter, m_engine.mainSatellite(), *m_main))
            arrows.push_back(*box);
    std::vector<PendingLabel> pending;
    if (m_session.switches.multipleSatellites.current)
        pending = drawOtherSatellites(painter, arrows);
    if (m_groundTrack == GroundTrackMode::Continuous)
        drawGroundTrack(painter);
    else
        m_groundTrack = GroundTrackMode::Off; // a track drawn once goes with this redraw
    // Last, so that no track dot or outline runs through a label's text.
    drawLabels(painter, arrows, pending);
    painter.end();
    updateView();
}

void MapDisplay::refresh()
{
    // Repeats whichever compose ran last; before either has run, refresh does nothing.
    if (m_withoutMain)
        composeMapWithoutMain();
    else if (m_main)
        composeMap(*m_main);
    else
        return;
    drawMapOverlays();
}

void MapDisplay::drawSunOverlays(QPainter &painter)
{
    const MapProjection proj = projection();
    painter.setPen(QPen(Qt::yellow, 1));
    // The day/night line is the footprint outline of a body at kSunDistance over the sub-solar
    // point.
    drawOutline(painter, proj, m_sun->subSolarLatitude, m_sun->subSolarLongitude,
                orbit::footprintRadius(kSunDistance));
    const auto p = proj.markPoint(m_sun->subSolarLatitude, m_sun->subSolarLongitude);
    if (!p)
        return;
    // Yellow like the day/night line, so it does not read as a satellite's label.
    const QColor colour = markColour(m_composition, *p, Qt::yellow);
    QFont font = painter.font();
    font.setPointSize(14);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance("S");
    // The clamp keeps the "S" inside the image: at x 2 with a width of 10, left is clamp(-3, 0,
    // width - 10) = 0.
    const int left = std::clamp(p->x() - width / 2, 0, m_composition.width() - width);
    // The baseline puts the middle of the letter on the sub-solar point.
    const int baseline = p->y() + (metrics.ascent() - metrics.descent()) / 2;
    painter.setPen(colour);
    painter.drawText(QPoint(left, baseline), "S");
    // The box is kept so labels avoid the letter and sunLetterBox can report where it is.
    m_sunLetter = QRect(left, baseline - metrics.ascent(), width, metrics.height());
}

std::optional<tracker::TrackState> MapDisplay::computeAt(int satellite, double trackerTime)
{
    // Satellite numbers run from 1 to the element count; 0 or anything past the count gives
    // nothing.
    if (satellite <= 0 || satellite > m_session.elements.count())
        return std::nullopt;
    // The shared calculator is set up on every call because drawGroundTrack and other callers load
    // other satellites into it.
    m_calculator.setModel(m_session.orbitModel());
    m_calculator.setStation(tracker::stationOf(m_session.station)); // elevations for the labels
    m_calculator.load(m_session.elements.at(satellite));
    tracker::TrackState state;
    if (!m_calculator.computeAt(trackerTime, m_engine.clock().propagationShift(), state))
        return std::nullopt;
    return state;
}

std::optional<QRect> MapDisplay::drawSatelliteArrow(QPainter &painter, int satellite, const tracker::TrackState &state)
{
    const MapProjection proj = projection();
    const auto now = proj.markPoint(state.latitude, state.longitude);
    // The second position is 6 minutes ahead on the globe and 10 seconds ahead on the flat map;
    // the arrow runs from now toward it.
    const double ahead = proj.isGlobe() ? 6 * kMinute : 10 * kSecond;
    const auto later = computeAt(satellite, m_engine.clock().trackerTime() + ahead);
    // No arrow when either position has no mark point or the later state cannot be computed.
    if (!now || !later)
        return std::nullopt;
    const auto next = proj.markPoint(later->latitude, later->longitude);
    if (!next)
        return std::nullopt;
    const Arrow arrow = directionArrow(*now, *next, m_composition.width());
    drawArrow(painter, proj, m_composition, arrow);
    // The box starts at the anchor and grows to cover every point of the arrow.
    QRect box(arrow.anchor, QSize(1, 1));
    for (const QPoint &point : arrow.points)
        box |= QRect(point, QSize(1, 1));
    return box;
}

QString MapDisplay::satelliteLabel(int letter, const tracker::TrackingEntry &entry, const tracker::TrackState &state)
{
    // The tick keeps the passes of the present; a preview or MA moment needs
    // its own (the calculator holds the satellite from computeAt()).
    const double now = m_engine.clock().trackerTime();
    tracker::PassData moment;
    const bool present = m_engine.clock().mode == tracker::ClockMode::RealTime;
    if (!present)
        tracker::computePass(m_calculator, now, m_engine.clock().propagationShift(), state.elevation, state.azimuth,
                             false, moment);
    const tracker::PassData &pass = present ? m_engine.passData(entry.satellite) : moment;
    const bool up = state.elevation >= 0;
    const bool geostationary = tracker::isGeostationary(m_session.elements.at(entry.satellite));
    const QString notFound = "-----";
    // Never found for a geostationary satellite; above the horizon the LOS text must not be the
    // dash placeholder, below it the AOS/LOS text must not start with it.
    const bool found = !geostationary && (up ? pass.losText != notFound : !pass.aosLosText.startsWith(notFound));
    // The time shown is LOS while the satellite is up and AOS while it is down.
    return satelliteMapLabel({letter, entry.name, up, found, up ? pass.losTime : pass.aosTime, now,
                              pass.maxElevation, geostationary},
                             tracker::passDisplayOf(m_session.switches));
}

// For example, a map scale of 4 gives 11 x sqrt(4) = 22 pixels.
int MapDisplay::labelPixelSize() const
{
    // 11 pixels on the smallest map, growing more slowly than the map.
    return static_cast<int>(std::lround(11 * std::sqrt(windowLayout(windowSize(), m_session.dotsPerInch).mapScale)));
}

QFont MapDisplay::labelFont() const
{
    QFont font;
    font.setPixelSize(labelPixelSize());
    font.setBold(true);
    return font;
}

std::vector<MapDisplay::PendingLabel> MapDisplay::drawOtherSatellites(QPainter &painter, std::vector<QRect> &arrows)
{
    const MapProjection proj = projection();
    const tracker::TrackingList &list = m_engine.trackingList();
    std::vector<PendingLabel> pending;
    // Each label gets its list index k as its letter argument.
    for (int k = 0; k < list.size(); ++k) {
        const tracker::TrackingEntry &entry = list.entries[k];
        // Skips entries hidden from the map, empty slots, and the main satellite, which has its
        // own footprint and cross.
        if (!entry.shownOnMap || entry.satellite <= 0 || entry.satellite == m_engine.mainSatellite())
            continue;
        const auto state = computeAt(entry.satellite, m_engine.clock().trackerTime());
        if (!state)
            continue;
        painter.setPen(QPen(Qt::white, 1));
        drawOutline(painter, proj, state->latitude, state->longitude,
                    orbit::footprintRadius(state->distanceFromCentre));
        if (m_session.switches.directionArrows.current)
            if (const auto box = drawSatelliteArrow(painter, entry.satellite, *state))
                arrows.push_back(*box);
        if (const auto p = proj.markPoint(state->latitude, state->longitude)) {
            const QString text = satelliteLabel(k, entry, *state);
            // m_labels keeps this redraw's label texts in drawing order.
            m_labels << text;
            // Each label's colour is read from the composition under its point before any label is
            // drawn.
            pending.push_back({*p, text, markColour(m_composition, *p)});
        }
    }
    return pending;
}

void MapDisplay::drawLabels(QPainter &painter, const std::vector<QRect> &arrows,
                            const std::vector<PendingLabel> &pending)
{
    const MapProjection proj = projection();
    const QFont font = labelFont();
    const QFontMetrics metrics(font);
    const QPoint offset = currentViewOffset();
    const QSize view = viewSize(windowSize());
    // On the globe the visible area is clipped to the canvas; on the flat map its left edge may
    // pass the map's edge, since the map wraps round.
    const int visibleLeft = proj.isGlobe() ? std::max(0, offset.x()) : offset.x();
    const int visibleWidth = proj.isGlobe() ? std::min(view.width(), m_composition.width() - visibleLeft) : view.width();
    LabelLayout layout(proj, QRect(visibleLeft, offset.y(), visibleWidth, view.height()));
    // The sun letter and the arrows are reserved before any label is placed, so labels are laid
    // out round them.
    if (m_sunLetter)
        layout.reserve(*m_sunLetter);
    m_arrowBoxes.clear();
    for (const QRect &arrow : arrows) {
        layout.reserve(arrow);
        const QRect inView = arrow.translated(-offset);
        // Arrow boxes are stored in view coordinates; on the flat map copies shifted one map width
        // left and right cover the wrapped halves.
        m_arrowBoxes.push_back(inView);
        if (!proj.isGlobe()) // the flat map wraps round
            for (int shift : {-m_composition.width(), m_composition.width()})
                m_arrowBoxes.push_back(inView.translated(shift, 0));
    }
    m_labelBoxes.clear();
    for (const PendingLabel &label : pending) {
        const QRect box = layout.place(label.at, QSize(metrics.horizontalAdvance(label.text), metrics.height()));
        // Label boxes are stored relative to the visible area's top left.
        m_labelBoxes.push_back(box.translated(-visibleLeft, -offset.y()));
        drawLabel(painter, proj, box, m_labelPictures.picture(label.text, font, label.colour));
    }
    // Pictures of labels not drawn in this redraw are dropped from the cache.
    m_labelPictures.endRedraw();
}

void MapDisplay::drawGroundTrack(QPainter &painter)
{
    const int main = m_engine.mainSatellite();
    // No track without a main satellite in range.
    if (main <= 0 || main > m_session.elements.count())
        return;
    const double meanMotion = m_session.elements.at(main).meanMotionRevPerDay;
    // Without a positive mean motion there is no period to bound the loop.
    if (meanMotion <= 0)
        return;
    const MapProjection proj = projection();
    const double now = m_engine.clock().trackerTime();
    // The track starts beyond the arrow when arrows are shown.
    const double startMinutes = m_session.switches.directionArrows.current ? (zoomed() ? 4 : 7) : 2;
    m_calculator.setModel(m_session.orbitModel());
    m_calculator.load(m_session.elements.at(main));
    // A dot every 2 minutes up to one orbital period: at 15 revolutions a day the loop ends 96
    // minutes on, which gives 45 dots from a 7-minute start.
    for (double t = now + startMinutes * kMinute; t <= now + 1 / meanMotion; t += 2 * kMinute) {
        tracker::TrackState state;
        // The track stops at the first time that cannot be computed.
        if (!m_calculator.computeAt(t, m_engine.clock().propagationShift(), state))
            break;
        if (const auto p = proj.markPoint(state.latitude, state.longitude))
            painter.fillRect(QRect(*p - QPoint(1, 1), QSize(3, 3)), Qt::white);
    }
}

QPoint MapDisplay::currentViewOffset() const
{
    const QSize size = viewSize(windowSize());
    if (m_globe != GlobeMode::Flat) // the globe canvas sits in the middle of a larger view
        return QPoint((m_composition.width() - size.width()) / 2, (m_composition.height() - size.height()) / 2);
    // A zoomed view is cut round the satellite point.
    if (zoomed())
        return zoomCut(m_satellitePoint, m_frame.size, size);
    const orbit::GeoPosition c = centre();
    const bool onSatellite = !m_session.switches.centreFirst && m_main;
    // Only x moves: the view centres on the satellite's x when it follows the satellite, otherwise
    // on the centre's x, and y stays 0.
    const int centreX = onSatellite ? m_satellitePoint.x() : stationPoint(m_frame, c.latitude, c.longitude).x();
    return QPoint(centredOffset(centreX, m_frame.width(), size.width()), 0);
}

std::optional<QRect> MapDisplay::sunLetterBox() const
{
    if (!m_sunLetter)
        return std::nullopt;
    const QPoint offset = currentViewOffset();
    QRect box = m_sunLetter->translated(-offset);
    // On the flat map the letter's x is wrapped into one map width.
    if (m_globe == GlobeMode::Flat)
        box.moveLeft(static_cast<int>(wrapX(box.left(), m_frame.width())));
    return box;
}

QPoint MapDisplay::stationMapPoint() const
{
    return stationPoint(m_frame, m_session.station.latitude, m_session.station.longitude);
}

void MapDisplay::updateView()
{
    QImage view(viewSize(windowSize()), QImage::Format_RGB32);
    view.fill(Qt::black);
    // The offset is kept so clickText can locate the point under the mouse.
    m_viewOffset = currentViewOffset();
    QPainter painter(&view);
    painter.drawImage(-m_viewOffset, m_composition);
    // The flat map wraps round: the part right of the offset, then its start.
    if (m_globe == GlobeMode::Flat)
        painter.drawImage(QPoint(m_frame.width(), 0) - m_viewOffset, m_composition);
    painter.end();
    m_view = view;
    call(m_hooks.showView, m_view);
}

std::optional<Illumination> MapDisplay::illumination(const tracker::TrackState &main) const
{
    // A satellite that cannot be computed is neither in the sun nor eclipsed.
    if (!m_session.switches.sunLine.current || m_engine.mainUncomputable())
        return std::nullopt;
    const QString text = orbit::sunlightCaption(main.illuminated);
    if (main.illuminated)
        return Illumination{text, Qt::yellow, kGrey};
    return Illumination{text, Qt::white, Qt::black};
}

void MapDisplay::cycleGroundTrack()
{
    switch (m_groundTrack) {
    // Off goes to Once and draws the track over the present composition at once, if a main
    // satellite is shown; the next drawMapOverlays drops it.
    case GroundTrackMode::Off: {
        m_groundTrack = GroundTrackMode::Once;
        if (!m_main)
            return;
        QPainter painter(&m_composition);
        drawGroundTrack(painter);
        painter.end();
        updateView();
        return;
    }
    // Once goes to Continuous, which has drawMapOverlays draw the track every time.
    case GroundTrackMode::Once: m_groundTrack = GroundTrackMode::Continuous; return;
    case GroundTrackMode::Continuous: m_groundTrack = GroundTrackMode::Off; return;
    }
}

// Window size W1 has no globe view.
bool MapDisplay::globeAvailable() const { return windowSize() != tracker::WindowSize::W1; }

bool MapDisplay::largeGlobeAllowed() const
{
    // Large globes need layout state 4 or above and the large images for the current map kind.
    return windowLayout(windowSize(), m_session.dotsPerInch).layoutState >= 4 && largeGlobesExist(kind());
}

void MapDisplay::cycleGlobe()
{
    if (!globeAvailable())
        return;
    // Cycles flat, small, large and back to flat; small returns to flat when large is not allowed.
    GlobeMode next = GlobeMode::Flat;
    if (m_globe == GlobeMode::Flat)
        next = GlobeMode::Small;
    else if (m_globe == GlobeMode::Small && largeGlobeAllowed())
        next = GlobeMode::Large;
    // A failed load leaves the mode unchanged.
    if (next != GlobeMode::Flat && !loadGlobe(next, globeBin(centre().latitude, centre().longitude)))
        return; // the message is shown; the previous view stays
    m_globe = next;
    // The map set is selected again before refresh, so the composition is rebuilt on the new
    // pictures.
    selectMapSet();
    refresh();
}

QString MapDisplay::clickText(QPoint mouse) const
{
    // The locator works only on the flat map; on a globe the text is empty.
    if (m_globe != GlobeMode::Flat)
        return {};
    // While m_stretched is set, a notice takes the place of the locator.
    if (m_stretched)
        return "Locator function disabled while map stretched,\n      click W1 - W5 to enable the function!";
    return " " + QString::fromStdString(locatorUnderMouse(mouse, m_viewOffset, m_frame.size)) + " ";
}

} // namespace velkora::map
