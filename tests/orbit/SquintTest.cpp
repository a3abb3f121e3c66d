#include "orbit/DerivedElements.h"
#include "orbit/OrbitMath.h"
#include "orbit/Squint.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velkora::orbit {
namespace {

constexpr double kRad = kPiShort / 180;

TEST(SquintFile, Entries)
{
    const auto entries = parseSquintEntries("; attitude of the satellites\r\n"
                                            "AO-10,v\r\n"
                                            "AO-13,01021995,180.5,-12.500000\r\n"
                                            "AO-40,NoW,10,20\r\n"
                                            "AO-27,-,0,0\r\n"
                                            "AO-51,32131995,0,0\r\n"  // no such date
                                            "AO-52,now,abc,0\r\n"     // unreadable angle
                                            "no comma here\r\n");
    ASSERT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries[0].name, "AO-10");
    EXPECT_EQ(entries[0].mode, SquintMode::EarthPointing);
    EXPECT_EQ(entries[1].mode, SquintMode::Attitude);
    EXPECT_FALSE(entries[1].referenceNow);
    EXPECT_EQ(entries[1].day, 1);
    EXPECT_EQ(entries[1].month, 2);
    EXPECT_EQ(entries[1].year, 1995);
    EXPECT_DOUBLE_EQ(entries[1].alon, 180.5);
    EXPECT_DOUBLE_EQ(entries[1].alat, -12.5);  // from "-12.50"
    EXPECT_TRUE(entries[2].referenceNow);
    EXPECT_EQ(entries[2].mode, SquintMode::Attitude);
    for (std::size_t k : {3u, 4u, 5u})
        EXPECT_EQ(entries[k].mode, SquintMode::None) << entries[k].name;
    EXPECT_FALSE(readSquintFile("/nonexistent/Squint.SQF"));
}

TEST(SquintFile, DayNumbers)
{
    EXPECT_DOUBLE_EQ(squintDayNumber(1, 1, 1978), 0);
    EXPECT_DOUBLE_EQ(squintDayNumber(1, 3, 2000) - squintDayNumber(28, 2, 2000), 2);
    EXPECT_DOUBLE_EQ(squintDayNumber(1, 1, 2025), 17167);
}

ElementSet attitudeSatellite()
{
    ElementSet set;
    set.name = "AO-40";
    set.epoch = 25032.5;  // 1 February 2025, noon
    set.inclinationDeg = 60;
    set.raanDeg = 100;
    set.argPerigeeDeg = 0;
    set.eccentricity = 0.7;
    set.meanAnomalyDeg = 0;
    set.meanMotionRevPerDay = 2;
    computeDerivedValues(set);
    return set;
}

TEST(Squint, AntennaAlongTheOrbitNormal)
{
    const ElementSet set = attitudeSatellite();
    // ALAT 90 is the orbit normal (right ascension node - 90, declination
    // 90 - i); the antenna direction is its opposite.
    const std::vector<SquintEntry> entries = parseSquintEntries("AO-40,01022025,0,90\n");
    const SquintState state = prepareSquint(entries, set, 0);
    ASSERT_EQ(state.mode, SquintMode::Attitude);
    // The squint code works with pi = 3.1415928, hence the tolerance.
    EXPECT_NEAR(state.antennaRightAscension / kRad, 190, 1e-4);
    EXPECT_NEAR(state.antennaDeclination / kRad, -30, 1e-4);

    // Eleven days later the node has drifted.
    const SquintState later = prepareSquint(parseSquintEntries("AO-40,12022025,0,90\n"), set, 0);
    EXPECT_NEAR(later.antennaRightAscension / kRad, 190 + 11 * set.nodeDrift, 1e-4);
    // "now" takes the given day.
    const SquintState now = prepareSquint(parseSquintEntries("AO-40,now,0,90\n"), set,
                                          squintDayNumber(12, 2, 2025) + 0.7);
    EXPECT_NEAR(now.antennaRightAscension, later.antennaRightAscension, 1e-12);
}

TEST(Squint, ModesByName)
{
    const ElementSet set = attitudeSatellite();
    EXPECT_EQ(prepareSquint(parseSquintEntries("ao-40,v\n"), set, 0).mode, SquintMode::None); // case counts
    EXPECT_EQ(prepareSquint(parseSquintEntries("AO-40,v\n"), set, 0).mode, SquintMode::EarthPointing);
    EXPECT_EQ(prepareSquint(parseSquintEntries("AO-40,-,1,1\n"), set, 0).mode, SquintMode::None);
    EXPECT_FALSE(squintAngle(SquintState{}, SquintView{}));
}

TEST(Squint, EarthPointingIsTheOffNadirAngle)
{
    const SquintState state{SquintMode::EarthPointing};
    SquintView view;
    view.distanceFromCentre = 6378.135 + 800;
    view.elevation = 0;
    EXPECT_NEAR(*squintAngle(state, view), std::asin(6378.135 / view.distanceFromCentre) / kRad, 1e-9);
    view.elevation = 90;
    EXPECT_NEAR(*squintAngle(state, view), 0, 1e-4);
}

// The angle between the station-to-satellite direction and the antenna
// direction, worked out with vectors in the equatorial frame.
double squintByVectors(const SquintState &state, const SquintView &view, double siderealDeg)
{
    const double lat = view.stationLatitude * kRad, az = view.azimuth * kRad, el = view.elevation * kRad;
    // Frame: x to the local meridian on the equator, y east, z to the pole.
    const double up[3] = {std::cos(lat), 0, std::sin(lat)};
    const double north[3] = {-std::sin(lat), 0, std::cos(lat)};
    const double east[3] = {0, 1, 0};
    double d[3];
    for (int k = 0; k < 3; ++k)
        d[k] = std::cos(el) * (std::cos(az) * north[k] + std::sin(az) * east[k]) + std::sin(el) * up[k];
    const double declination = std::asin(d[2]);
    const double hourAngle = std::atan2(-d[1], d[0]);
    const double ra = siderealDeg * kRad - hourAngle;
    const double cosQ = std::sin(declination) * std::sin(state.antennaDeclination)
                        + std::cos(declination) * std::cos(state.antennaDeclination)
                              * std::cos(ra - state.antennaRightAscension);
    return std::acos(cosQ) / kRad;
}

TEST(Squint, AttitudeAgreesWithVectorGeometry)
{
    const SquintState state{SquintMode::Attitude, 123 * kRad, -25 * kRad};
    SquintView view;
    view.stationLatitude = 48.14;
    view.stationLongitude = 11.58;
    view.trackerTime = 17200.3;
    view.propagationShift = 1.0 / 24;
    const double d = std::trunc(view.trackerTime);
    const double sidereal = (view.trackerTime - view.propagationShift - d) * 360.985647 + d * 0.985647335 + 100.2907
                            + view.stationLongitude;
    struct Case {
        double azimuth, elevation;
    };
    // Close to the meridian the arcsine clamp of the hour angle costs up to
    // half a degree, so the cases keep away from it on both sides.
    for (const Case c : {Case{10, 20}, Case{100, 45}, Case{200, 5}, Case{300, 70}, Case{150, 30}, Case{210, 30}}) {
        view.azimuth = c.azimuth;
        view.elevation = c.elevation;
        const auto squint = squintAngle(state, view);
        ASSERT_TRUE(squint);
        EXPECT_NEAR(*squint, squintByVectors(state, view, sidereal), 0.01) << c.azimuth << " " << c.elevation;
    }
}

TEST(Squint, FailedGeometryGivesNoSquint)
{
    SquintView view;
    view.elevation = std::nan("");
    EXPECT_FALSE(squintAngle(SquintState{SquintMode::Attitude, 0, 0}, view));
    // An inclination of 0 leaves the attitude undefined: no squint, no crash.
    ElementSet set = attitudeSatellite();
    set.inclinationDeg = 0;
    EXPECT_EQ(prepareSquint(parseSquintEntries("AO-40,01022025,0,10\n"), set, 0).mode, SquintMode::None);
}

} // namespace
} // namespace velkora::orbit
