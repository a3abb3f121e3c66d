/*
 * Checks the geometry on the observer's side: a station's inertial position and velocity, a site's
 * settings turned into a station, and azimuth, elevation, range and range rate with refraction. It
 * also checks the sub-satellite point and the footprint radius. Every test works at the single
 * instant kJD. seenAt builds test points from known look angles, so lookAngles can be checked
 * against the angles that made them.
 */
#include "orbit/EarthModel.h"
#include "orbit/LookAngles.h"
#include "orbit/ObserverSite.h"
#include "orbit/OrbitTime.h"
#include "orbit/SubSatellitePoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velkora::orbit {
namespace {

// Multiplying degrees by this gives radians.
constexpr double kDeg = kPi / 180;
// The fixed instant; every inertial vector below depends on the sidereal time at it.
constexpr double kJD = 2460800.25;

// Longitude is taken into 0..360 before conversion, so -10 and 350 give the same station. Height
// is in km.
Station station(double latitudeDeg, double longitudeDeg, double heightKm = 0)
{
    return Station{latitudeDeg * kDeg, modulus(longitudeDeg, 360) * kDeg, heightKm};
}

// A point seen from the station at azimuth/elevation (degrees) and distance (km),
// built from the local north/east/up directions in the inertial frame.
Vector seenAt(const Station &s, double azimuthDeg, double elevationDeg, double distance)
{
    // The station's sidereal angle at kJD, reduced into 0..2π.
    const double theta = reduceTwoPi(siderealTime(kJD) + s.longitude);
    const double sl = std::sin(s.latitude), cl = std::cos(s.latitude);
    const double st = std::sin(theta), ct = std::cos(theta);
    // Unit vectors of the local frame at the station's latitude and sidereal angle; up points
    // along the latitude's radial direction.
    const double north[3] = {-sl * ct, -sl * st, cl};
    const double east[3] = {-st, ct, 0};
    const double up[3] = {cl * ct, cl * st, sl};
    const double a = azimuthDeg * kDeg, e = elevationDeg * kDeg;
    const Vector origin = stationVectors(s, kJD).position;
    const auto component = [&](int k) {
        // Azimuth turns from north toward east, so azimuth 90° at elevation 0° gives an offset
        // purely to the east.
        return distance * (std::cos(e) * (std::cos(a) * north[k] + std::sin(a) * east[k]) + std::sin(e) * up[k]);
    };
    return {origin.x + component(0), origin.y + component(1), origin.z + component(2)};
}

double angleBetween(double a, double b)
{
    // remainder folds the difference into [-π, π], so 359° against 1° gives 2° and not 358°.
    return std::fabs(std::remainder(a - b, kTwoPi));
}

TEST(StationVectors, EquatorAndPole)
{
    const StateVectors equator = stationVectors(station(0, 0), kJD);
    EXPECT_NEAR(equator.position.w, kEarthRadiusKm, 1e-9);
    EXPECT_NEAR(equator.velocity.w, kEarthRotationRadPerSecond * kEarthRadiusKm, 1e-12);
    // The velocity from the Earth's rotation is perpendicular to the station's position.
    EXPECT_NEAR(dot(equator.position, equator.velocity), 0, 1e-9);
    const StateVectors pole = stationVectors(station(90, 0, 1), kJD);
    // At the pole the radius is the polar one, kEarthRadiusKm × kOneMinusFlattening, plus the 1 km
    // height, and the station does not move.
    EXPECT_NEAR(pole.position.z, kEarthRadiusKm * kOneMinusFlattening + 1, 1e-6);
    EXPECT_NEAR(pole.velocity.w, 0, 1e-9);
}

TEST(ObserverSite, ConversionToStation)
{
    ObserverSite site;
    site.latitude = 48.14;
    site.longitude = 350;
    // Height is text in metres and takes a comma as its decimal point, so 520,5 becomes 0.5205 km.
    site.height = "520,5";
    const auto s = stationFromSite(site);
    ASSERT_TRUE(s);
    EXPECT_DOUBLE_EQ(s->height, 0.5205);
    EXPECT_NEAR(s->longitude, 350 * kDeg, 1e-12);
    site.longitude = -10;
    EXPECT_NEAR(stationFromSite(site)->longitude, 350 * kDeg, 1e-12);
    site.height = " 520 ";
    EXPECT_DOUBLE_EQ(stationFromSite(site)->height, 0.52);

    // An empty height, letters, or a blank inside the number fails the whole conversion.
    for (const char *badHeight : {"", "abc", "5 20"}) {
        site.height = badHeight;
        EXPECT_FALSE(stationFromSite(site)) << badHeight;
    }
    site.height = "0";
    // A latitude beyond 90 degrees is refused.
    site.latitude = 91;
    EXPECT_FALSE(stationFromSite(site));
}

TEST(LookAngles, DirectionsRangeAndRangeRate)
{
    const Station s = station(48.14, 11.58, 0.52);
    struct Case {
        double azimuth, elevation;
    };
    for (const Case c : {Case{0, 30}, Case{180, 30}, Case{90, 10}, Case{270, 60}, Case{45, 5}, Case{300, 80}}) {
        const Vector position = seenAt(s, c.azimuth, c.elevation, 1000);
        // Receding at 2 km/s along the line of sight, on top of the station's motion.
        Vector velocity = stationVectors(s, kJD).velocity;
        const Vector origin = stationVectors(s, kJD).position;
        // The offset divided by its 1000 km length is a unit vector, and two of them add 2 km/s of
        // recession.
        velocity.x += 2 * (position.x - origin.x) / 1000;
        velocity.y += 2 * (position.y - origin.y) / 1000;
        velocity.z += 2 * (position.z - origin.z) / 1000;

        const auto look = lookAngles(s, position, velocity, kJD);
        ASSERT_TRUE(look);
        EXPECT_LT(angleBetween(look->azimuth, c.azimuth * kDeg), 1e-9) << c.azimuth;
        EXPECT_GE(look->azimuth, 0);
        EXPECT_LT(look->azimuth, kTwoPi);
        // The returned elevation includes refraction, so here it lies above the geometric one.
        EXPECT_NEAR(look->elevation, refractedElevation(c.elevation * kDeg), 1e-9) << c.elevation;
        EXPECT_GT(look->elevation, c.elevation * kDeg);
        EXPECT_NEAR(look->range, 1000, 1e-6);
        // The station's own velocity was added to the satellite's and cancels, leaving only the 2
        // km/s.
        EXPECT_NEAR(look->rangeRate, 2, 1e-9);
    }
}

TEST(LookAngles, DueSouthIsHalfTurnAndEastIsQuarter)
{
    const Station s = station(50, 8);
    // Azimuth counts from north through east, so south is π and east is π/2.
    EXPECT_NEAR(lookAngles(s, seenAt(s, 180, 20, 2000), {}, kJD)->azimuth, kPi, 1e-9);
    EXPECT_NEAR(lookAngles(s, seenAt(s, 90, 0, 2000), {}, kJD)->azimuth, kPi / 2, 1e-9);
}

TEST(LookAngles, RefractionRule)
{
    struct Case {
        double geometric, shown;  // degrees
    };
    // Refraction is applied only where it lifts the result above the horizon: -0.3° rises to
    // 0.229°, while -1° would stay below and is returned as given. Near the formula's pole at
    // about -5.11° and further below, the value is unchanged.
    const Case cases[] = {
        {-0.3, 0.229},  // lifted above the horizon
        {-1, -1},       // would stay below: kept uncorrected
        {0, 0.483},
        {-5.11, -5.11}, // the formula's pole
        {-5.05, -5.05},
        {-30, -30},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(refractedElevation(c.geometric * kDeg) / kDeg, c.shown, 5e-4) << c.geometric;
    EXPECT_NEAR(refractedElevation(90 * kDeg) / kDeg, 90, 1e-3);
}

TEST(LookAngles, FailuresAreReported)
{
    const Station s = station(10, 20);
    const Vector nan{std::numeric_limits<double>::quiet_NaN(), 0, 0};
    // A satellite at the station itself has no direction, and NaN in the position or the velocity
    // must fail rather than give angles.
    EXPECT_FALSE(lookAngles(s, stationVectors(s, kJD).position, {}, kJD));
    EXPECT_FALSE(lookAngles(s, nan, {}, kJD));
    EXPECT_FALSE(lookAngles(s, {7000, 0, 0}, nan, kJD));
}

TEST(SubSatellitePoint, InvertsTheStationPosition)
{
    struct Case {
        double latitude, longitude, height;
    };
    // Heights from 400 to 35786 km and a latitude of 89.9° must all invert to within 1e-8 degrees.
    for (const Case c : {Case{48.14, 11.58, 800}, Case{-33.9, 151.2, 400}, Case{0, 270, 35786}, Case{89.9, 45, 1000},
                         Case{-75, 300, 20000}}) {
        const Vector position = stationVectors(station(c.latitude, c.longitude, c.height), kJD).position;
        const auto point = subSatellitePoint(position, kJD);
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->latitude / kDeg, c.latitude, 1e-8) << c.latitude;
        EXPECT_NEAR(point->longitude / kDeg, c.longitude, 1e-8) << c.longitude;
        EXPECT_NEAR(point->height, c.height, 1e-6) << c.height;
        EXPECT_NEAR(point->distanceFromCentre, c.height + kEarthRadiusKm, 1e-6);
    }
}

TEST(SubSatellitePoint, PolesAndFailures)
{
    const auto south = subSatellitePoint({0, 0, -7000}, kJD);
    ASSERT_TRUE(south);
    // On the axis the latitude is exactly -90°, and the height is measured from the polar radius.
    EXPECT_DOUBLE_EQ(south->latitude, -kPi / 2);
    EXPECT_NEAR(south->height, 7000 - kEarthRadiusKm * kOneMinusFlattening, 1e-9);
    // The Earth's centre and infinite coordinates give no point.
    EXPECT_FALSE(subSatellitePoint({0, 0, 0}, kJD));
    EXPECT_FALSE(subSatellitePoint({std::numeric_limits<double>::infinity(), 0, 0}, kJD));
}

TEST(Footprint, RadiusAndClamp)
{
    const double r = kEarthRadiusKm + 800;
    // The footprint is the Earth-centred angle acos(R/r) out to the horizon circle.
    EXPECT_NEAR(footprintRadius(r), std::acos(kEarthRadiusKm / r), 1e-12);
    // Far away the radius stops at the clamp, short of 90 degrees.
    EXPECT_NEAR(footprintRadius(100000000) / kDeg, 88.19, 0.01);
    // Greater distances give no greater radius, even at 1e300 km.
    EXPECT_NEAR(footprintRadius(1e300), footprintRadius(100000000), 1e-9);
    // At or below the Earth's radius, and for NaN, the radius is 0.
    EXPECT_DOUBLE_EQ(footprintRadius(kEarthRadiusKm), 0);
    EXPECT_DOUBLE_EQ(footprintRadius(100), 0);
    EXPECT_DOUBLE_EQ(footprintRadius(std::numeric_limits<double>::quiet_NaN()), 0);
}

} // namespace
} // namespace velkora::orbit
