#pragma once
// The main window's map: composes the world map (or a globe view) from the
// tracking state once per redraw period and hands the visible picture over in
// one piece. The tracker's tick calls composeMap() on a full redraw and
// drawMapOverlays() on the tick after it; the window forwards its map switches
// and mouse clicks here.

#include "map/Globe.h"
#include "map/LabelPictures.h"
#include "map/MapFiles.h"
#include "map/MapGeometry.h"
#include "map/MapPainting.h"
#include "orbit/Maidenhead.h"
#include "orbit/Sun.h"
#include "tracker/ListLine.h"
#include "tracker/SatelliteCalculator.h"
#include "tracker/TrackingEngine.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace velkora::map {

enum class GroundTrackMode { Off, Once, Continuous }; // "G-", "Gt", "G+"
QString groundTrackCaption(GroundTrackMode mode);

struct Illumination {
    QString text;
    QColor foreground, background;
};

struct MapDisplayHooks {
    std::function<void(const QImage &view)> showView;  // the visible picture, whole
    std::function<void(const QString &)> showMessage;  // a message box
};

class MapDisplay {
public:
    // mapFolder: the program's data folder holding Maps2D/, BM_Maps2D/, Maps3D/, ...
    MapDisplay(const tracker::TrackerSession &session, const tracker::TrackingEngine &engine, QString mapFolder,
               MapDisplayHooks hooks = {});

    // Loads the map pictures for the session's window size, zoom and map kind
    // and shows the dark map until the next composition.
    void selectMapSet();
    // Full redraw: footprint, station, observer 2, satellite cross, sun position.
    void composeMap(const tracker::TrackState &main);
    // Full redraw while the main satellite cannot be computed: the dark map
    // with the station; the other satellites still follow on the next tick.
    void composeMapWithoutMain();
    // The tick after a full redraw: sun line, arrows, other satellites, the
    // visible picture, the ground track.
    void drawMapOverlays();
    // Recomposes at once with the last state (after a switch change).
    void refresh();

    // Nothing while the sun switch is off or the main satellite cannot be computed.
    std::optional<Illumination> illumination(const tracker::TrackState &main) const;

    GroundTrackMode groundTrack() const { return m_groundTrack; }
    void cycleGroundTrack();            // a click on the track label
    void setGroundTrack(GroundTrackMode mode) { m_groundTrack = mode; } // a double click, the Options dialog
    GlobeMode globeMode() const { return m_globe; }
    bool globeAvailable() const;        // not in W1
    bool largeGlobeAllowed() const;     // layout states 4..7 with the pictures present
    void cycleGlobe();
    bool largeGlobesExist(MapKind kind) const { return m_largeGlobes[static_cast<int>(kind)]; }
    void setObserver2(std::optional<orbit::GeoPosition> position) { m_observer2 = position; }
    void setStretched(bool stretched) { m_stretched = stretched; }

    // The text a click at a view pixel shows: " JN58 ", the stretched-map
    // notice, or nothing (globe views).
    QString clickText(QPoint mouse) const;

    const QImage &view() const { return m_view; }
    const QImage &composition() const { return m_composition; }
    const MapFrame &frame() const { return m_frame; }
    bool zoomed() const;
    QPoint satellitePoint() const { return m_satellitePoint; }
    // Always from the station as it is now: start-up reads it after the window is made.
    QPoint stationMapPoint() const;
    QPoint viewOffset() const { return m_viewOffset; }
    // How often a pair of flat map pictures was read and converted.
    int flatPictureLoads() const { return m_flatPictureLoads; }
    const LabelPictures &labelPictures() const { return m_labelPictures; }
    // The other satellites' labels of the last redraw, in list order.
    const QStringList &satelliteLabels() const { return m_labels; }
    // Where the last redraw put the labels, the arrows and the sun's letter,
    // in view pixels (an arrow that runs past the side edge shows at both).
    const std::vector<QRect> &labelBoxes() const { return m_labelBoxes; }
    const std::vector<QRect> &arrowBoxes() const { return m_arrowBoxes; }
    std::optional<QRect> sunLetterBox() const;

private:
    MapKind kind() const;
    tracker::WindowSize windowSize() const;
    MapProjection projection() const;
    orbit::GeoPosition centre() const;
    bool loadGlobe(GlobeMode mode, const GlobeBin &bin);
    std::optional<tracker::TrackState> computeAt(int satellite, double trackerTime);
    void drawSunOverlays(QPainter &painter);
    struct PendingLabel {
        QPoint at;
        QString text;
        QColor colour;
    };
    // The arrow's box in the composed map, when one was drawn.
    std::optional<QRect> drawSatelliteArrow(QPainter &painter, int satellite, const tracker::TrackState &state);
    // Outlines and arrows; the labels wait until everything else is drawn.
    std::vector<PendingLabel> drawOtherSatellites(QPainter &painter, std::vector<QRect> &arrows);
    void drawLabels(QPainter &painter, const std::vector<QRect> &arrows, const std::vector<PendingLabel> &pending);
    QFont labelFont() const;
    void drawGroundTrack(QPainter &painter);
    QString satelliteLabel(int letter, const tracker::TrackingEntry &entry, const tracker::TrackState &state);
    QPoint currentViewOffset() const;
    int labelPixelSize() const;
    void updateView();

    const tracker::TrackerSession &m_session;
    const tracker::TrackingEngine &m_engine;
    QString m_mapFolder;
    MapDisplayHooks m_hooks;
    tracker::SatelliteCalculator m_calculator;

    MapFrame m_frame;
    QImage m_light, m_dark;             // flat pictures of the current set
    QString m_flatLoaded;               // their paths and size
    int m_flatPictureLoads = 0;
    QImage m_globeLight, m_globeDark;   // globe canvases
    QString m_globeLoaded;              // path of the globe pictures loaded last
    GlobeBin m_globeBin;
    QImage m_composition, m_view;
    QPoint m_satellitePoint, m_viewOffset;
    std::optional<tracker::TrackState> m_main;
    bool m_withoutMain = false; // composed by composeMapWithoutMain()
    QStringList m_labels;
    std::vector<QRect> m_labelBoxes, m_arrowBoxes;
    std::optional<QRect> m_sunLetter; // in the composed map
    LabelPictures m_labelPictures;
    std::optional<orbit::SunPosition> m_sun;
    std::optional<orbit::GeoPosition> m_observer2;
    GroundTrackMode m_groundTrack = GroundTrackMode::Off;
    GlobeMode m_globe = GlobeMode::Flat;
    bool m_largeGlobes[2] = {false, false};
    bool m_stretched = false;
};

} // namespace velkora::map
