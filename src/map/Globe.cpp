/*
 * Maps a viewing centre to one of the fixed globe bins, builds the labels that name a bin's image
 * files, and projects between latitude/longitude and the orthographic globe. globePoint and
 * globeInverse both use the bin, not the exact centre, as the projection's centre, so the picture
 * and the points drawn on it agree.
 */
#include "map/Globe.h"

#include "map/MapGeometry.h"

#include <algorithm>
#include <cmath>

namespace velkora::map {

QString globeCaption(GlobeMode mode)
{
    switch (mode) {
    case GlobeMode::Flat: return "2D";
    case GlobeMode::Small: return "3D1";
    case GlobeMode::Large: return "3D2";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

QString GlobeBin::latitudeLabel() const
{
    const QString digits = QString("%1").arg(std::abs(latitude), 2, 10, QChar('0'));
    // Southern bins get "_" and two digits, the rest three zero-padded digits: -90 gives "_90",
    // -45 gives "_45", 0 gives "000", 45 gives "045".
    return latitude < 0 ? "_" + digits : QString("%1").arg(latitude, 3, 10, QChar('0'));
}

QString GlobeBin::longitudeLabel() const { return QString("%1").arg(longitude, 3, 10, QChar('0')); }

GlobeBin globeBin(double latitude, double longitude)
{
    const long lat = std::lround(latitude);
    long lon = std::lround(longitude);
    // West longitudes move into 0..360 first: -30 becomes 330, which falls in sector (330 + 22) /
    // 45 = 7, so longitude 315.
    if (lon < 0)
        lon += 360;
    GlobeBin bin;
    // Bands on the rounded latitude: -68 goes to -90, -23 to -45, -22 and 22 to 0, 23 and 68 to
    // 45, 69 to 90.
    bin.latitude = lat <= -68 ? -90 : lat <= -23 ? -45 : lat <= 22 ? 0 : lat <= 68 ? 45 : 90;
    // 45-degree sectors centred on the bin's longitude; 338..360 belongs to 0.
    bin.longitude = static_cast<int>(((lon + 22) / 45) % 8) * 45;
    return bin;
}

GlobeFrame GlobeFrame::forMode(GlobeMode mode)
{
    // Large mode uses radius 239 on a 960x480 canvas with a 480-pixel image at x 240; the others
    // use radius 187 on 750x375 with a 375-pixel image.
    if (mode == GlobeMode::Large)
        return {239, 240, 240, 960, 480, 480};
    return {187, 187, 188, 750, 375, 375};
}

std::optional<QPointF> globePoint(const GlobeFrame &frame, const GlobeBin &bin, double latitude, double longitude)
{
    const double phi = latitude * kRadiansPerDegree;
    const double phi0 = bin.latitude * kRadiansPerDegree;
    const double dl = (longitude - bin.longitude) * kRadiansPerDegree;
    // This sum is the cosine of the angle between the point and the bin centre; a point 90 degrees
    // away or more gives zero or less and lies on the far side.
    if (std::sin(phi) * std::sin(phi0) + std::cos(phi) * std::cos(phi0) * std::cos(dl) <= 0)
        return std::nullopt;
    const double r = frame.radius;
    // Both coordinates are rounded to whole pixels; y is flipped because canvas y grows downward.
    const double x = std::lround(r * std::cos(phi) * std::sin(dl)) + frame.offset + r;
    const double y = r - std::lround(r * (std::cos(phi0) * std::sin(phi) - std::sin(phi0) * std::cos(phi) * std::cos(dl)));
    return QPointF(x, y);
}

std::optional<QPointF> globeInverse(const GlobeBin &bin, double x, double y)
{
    const double rho2 = x * x + y * y;
    // Anything beyond one radius from the centre is off the disc.
    if (rho2 > 1)
        return std::nullopt;
    const double z = std::sqrt(1 - rho2);
    const double phi0 = bin.latitude * kRadiansPerDegree;
    // The clamp keeps rounding just past plus or minus 1 from making asin return NaN.
    const double lat = std::asin(std::clamp(z * std::sin(phi0) + y * std::cos(phi0), -1.0, 1.0));
    double lon = bin.longitude * kRadiansPerDegree + std::atan2(x, z * std::cos(phi0) - y * std::sin(phi0));
    double lonDeg = lon / kRadiansPerDegree;
    // Brings any longitude into -180..180: 200 gives fmod(740, 360) - 180 = -160.
    lonDeg = std::fmod(lonDeg + 540, 360) - 180;
    return QPointF(lat / kRadiansPerDegree, lonDeg);
}

} // namespace velkora::map
