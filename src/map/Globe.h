#pragma once
// The globe views: an orthographic picture of the earth centred on one of the
// fixed latitude/longitude bins for which globe images are rendered.

#include <QPointF>
#include <QString>

#include <optional>

namespace velkora::map {

enum class GlobeMode { Flat, Small, Large }; // captions "2D", "3D1", "3D2"

QString globeCaption(GlobeMode mode);

struct GlobeBin {
    int latitude = 0;  // -90, -45, 0, 45, 90
    int longitude = 0; // 0, 45, ... 315
    QString latitudeLabel() const;  // "_90", "_45", "000", "045", "090"
    QString longitudeLabel() const; // "000" .. "315"
};

// The bin a centre (degrees, east longitude in either range) falls into.
GlobeBin globeBin(double latitude, double longitude);

// Where the globe sits on its canvas.
struct GlobeFrame {
    int radius = 0;        // pixels
    int offset = 0;        // left margin of the projection on the canvas
    int imageLeft = 0;     // where the globe image is placed on the canvas
    int canvasWidth = 0, canvasHeight = 0;
    int imageSize = 0;     // the square globe image

    static GlobeFrame forMode(GlobeMode mode);
};

// Orthographic projection onto the canvas; nothing for a point on the far side.
std::optional<QPointF> globePoint(const GlobeFrame &frame, const GlobeBin &bin, double latitude, double longitude);

// The point of the earth (latitude, east longitude -180..180, degrees) seen at a
// position relative to the globe's centre in units of its radius (y up).
std::optional<QPointF> globeInverse(const GlobeBin &bin, double x, double y);

} // namespace velkora::map
