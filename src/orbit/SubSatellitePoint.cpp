#include "orbit/SubSatellitePoint.h"

#include "orbit/EarthModel.h"
#include "orbit/OrbitTime.h"

#include <algorithm>
#include <cmath>

namespace velkora::orbit {

namespace {

constexpr double kLatitudeTolerance = 1e-10;
// The iteration converges in a few rounds; the bound only guards against input
// that keeps it from settling.
constexpr int kMaxLatitudeRounds = 50;
// 1 - c^2 is never taken below this, which caps the footprint for far objects.
constexpr double kMinFootprintCosine = 0.001;

double ellipsoidFactor(double latitude)
{
    const double s = std::sin(latitude);
    return 1 / std::sqrt(1 - kEccentricitySquared * s * s);
}

} // namespace

std::optional<SubSatellitePoint> subSatellitePoint(const Vector &position, double jd)
{
    const double x = position.x, y = position.y, z = position.z;
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z) || !std::isfinite(jd))
        return std::nullopt;
    const double r = std::sqrt(x * x + y * y);
    if (r == 0 && z == 0)
        return std::nullopt;

    SubSatellitePoint point;
    point.longitude = reduceTwoPi(arctan2(y, x) - siderealTime(jd));
    if (r == 0) {
        // Over a pole the iteration's cosine is zero; the height is along the axis.
        point.latitude = z > 0 ? kPi / 2 : -kPi / 2;
        point.height = std::fabs(z) - kEarthRadiusKm * kOneMinusFlattening;
    } else {
        double latitude = arctan2(z, r);
        double c = ellipsoidFactor(latitude);
        for (int round = 0; round < kMaxLatitudeRounds; ++round) {
            const double previous = latitude;
            c = ellipsoidFactor(previous);
            latitude = arctan2(z + kEarthRadiusKm * c * kEccentricitySquared * std::sin(previous), r);
            if (std::fabs(latitude - previous) < kLatitudeTolerance)
                break;
        }
        point.latitude = latitude;
        point.height = r / std::cos(latitude) - kEarthRadiusKm * c;
    }
    point.distanceFromCentre = point.height + kEarthRadiusKm;
    return point;
}

double footprintRadius(double distanceFromCentre)
{
    const double r = distanceFromCentre;
    if (!(r > kEarthRadiusKm))
        return 0;
    // sqrt(r^2 - R^2) / r, written so that a huge r cannot overflow.
    const double ratio = kEarthRadiusKm / r;
    const double c = std::sqrt(1 - ratio * ratio);
    return std::atan(c / std::sqrt(std::max(1 - c * c, kMinFootprintCosine)));
}

} // namespace velkora::orbit
