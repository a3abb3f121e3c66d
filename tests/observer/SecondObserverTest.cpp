/*
 * Checks SecondObserver, a second station placed by locator: normalising input while typing,
 * placing and removing it, and the status line for a satellite seen from it. Expected lines come
 * from seenFrom, which runs its own SatelliteCalculator on a copy of the station settings with
 * only latitude and longitude replaced. The observer's line must therefore match an independent
 * computation at the same moment.
 */
#include "observer/SecondObserver.h"
#include "tracker/EngineFixture.h"

#include <cmath>

#include <gtest/gtest.h>

using namespace velkora;
using namespace velkora::observer;

TEST(LocatorInputTest, FieldIsNormalisedAndMarkedAtEachChange)
{
    struct Case {
        const char *typed, *text;
        bool error;
    };
    // Spaces and minus signs are dropped and letters upper-cased; error is set when the text
    // cannot start a valid locator, such as JS, J0 with a digit where a letter belongs, HZ, or a
    // seventh character.
    for (const Case &c : {Case{" jo-40 ", "JO40", false}, Case{"jo4", "JO4", false}, Case{"jo40hb", "JO40HB", false},
                          Case{"JO40HBX", "JO40HBX", true}, Case{"JS", "JS", true}, Case{"J0", "J0", true},
                          Case{"JO40HZ", "JO40HZ", true}, Case{"JOA", "JOA", true}}) {
        const LocatorInput input = normaliseLocatorInput(c.typed);
        EXPECT_EQ(input.text, c.text) << c.typed;
        EXPECT_EQ(input.error, c.error) << c.typed;
    }
}

class SecondObserverTest : public testsupport::EngineFixture {
protected:
    SecondObserver observer{session};

    // The satellite from a place, computed without the observer.
    tracker::TrackState seenFrom(double latitude, double longitude, int satellite, double t)
    {
        // A copy, so the fixture's station stays as it is for the observer under test.
        tracker::StationSettings place = session.station;
        place.latitude = latitude;
        place.longitude = longitude;
        tracker::SatelliteCalculator calc;
        calc.setStation(tracker::stationOf(place));
        calc.load(session.elements.at(satellite));
        tracker::TrackState s;
        EXPECT_TRUE(calc.computeAt(t, 0, s));
        return s;
    }
};

TEST_F(SecondObserverTest, AcceptPlacesObserverTwoAndRemoveRestoresTheDefaults)
{
    struct Case {
        const char *typed, *locator;
        double longitude, latitude;
    };
    // Four characters go to the centre of the square; western places stay east of 180.
    for (const Case &c : {Case{"jo40", "JO40LL", 8.96, 50.48}, Case{"JO40hb", "JO40HB", 8.63, 50.06},
                          Case{"FN31PR", "FN31PR", 287.29, 41.73}}) {
        ASSERT_TRUE(observer.accept(c.typed)) << c.typed;
        EXPECT_TRUE(observer.active());
        EXPECT_EQ(observer.locator(), c.locator);
        EXPECT_NEAR(observer.longitude(), c.longitude, 0.005) << c.typed;
        EXPECT_NEAR(observer.latitude(), c.latitude, 0.005) << c.typed;
    }
    // Three, five and seven characters and a field letter beyond R are refused, and each refusal
    // keeps the last accepted locator.
    for (const char *bad : {"FN3", "FN31P", "FN31PRX", "ZZ00", ""})
        EXPECT_FALSE(observer.accept(bad)) << bad;
    EXPECT_EQ(observer.locator(), "FN31PR");

    observer.remove();
    EXPECT_FALSE(observer.active());
    EXPECT_TRUE(observer.locator().isEmpty());
    // After remove the place falls back to latitude 45 and longitude 0.
    EXPECT_EQ(observer.latitude(), 45);
    EXPECT_EQ(observer.longitude(), 0);
}

TEST_F(SecondObserverTest, LineShowsTheSatelliteAsSeenFromObserverTwo)
{
    const int iss = session.elements.indexOf("ISS (ZARYA)");
    ASSERT_GT(iss, 0);
    EXPECT_FALSE(observer.view(iss, testsupport::kSampleTrackerTime, 0)) << "inactive";
    ASSERT_TRUE(observer.accept("FN31")); // far from the Munich station

    bool seenAbove = false, seenBelow = false;
    // Every two minutes over one day, with t advancing minute/1440 days, so the ISS is seen both
    // above and below the horizon.
    for (int minute = 0; minute < 24 * 60; minute += 2) {
        const double t = testsupport::kSampleTrackerTime + minute / 1440.0;
        const auto view = observer.view(iss, t, 0);
        ASSERT_TRUE(view);
        const tracker::TrackState s = seenFrom(observer.latitude(), observer.longitude(), iss, t);
        // No squint entry is set here, so the line ends with Sq:---.
        const QString expected = " Az:" + QString::number(s.azimuth, 'f', 1) + "  El:" +
                                 QString::number(s.elevation, 'f', 1) + "  Rge:" + QString::number(std::lround(s.range)) +
                                 "  Sq:---";
        ASSERT_EQ(view->line, expected) << minute;
        ASSERT_EQ(view->aboveHorizon, s.elevation > 0) << minute;
        (view->aboveHorizon ? seenAbove : seenBelow) = true;
    }
    EXPECT_TRUE(seenAbove);
    EXPECT_TRUE(seenBelow);
    // indexOf returned more than 0 for the ISS, and index 0 yields no view.
    EXPECT_FALSE(observer.view(0, testsupport::kSampleTrackerTime, 0)) << "no satellite";
}

TEST_F(SecondObserverTest, SquintIsTheOffNadirAngleFromObserverTwo)
{
    const int iss = session.elements.indexOf("ISS (ZARYA)");
    // With a squint entry for the ISS, the line ends with a number instead of ---.
    session.squintEntries = orbit::parseSquintEntries("ISS (ZARYA),v\n");
    ASSERT_TRUE(observer.accept("FN31PR"));
    const double t = testsupport::kSampleTrackerTime;
    const tracker::TrackState s = seenFrom(observer.latitude(), observer.longitude(), iss, t);
    // By the sine rule, sin(off-nadir) = cos(elevation) × 6378.135 / distanceFromCentre, converted
    // back to degrees and rounded.
    const double offNadir =
        std::asin(std::cos(s.elevation * orbit::kPi / 180) * 6378.135 / s.distanceFromCentre) * 180 / orbit::kPi;
    const auto view = observer.view(iss, t, 0);
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->line.endsWith("  Sq:" + QString::number(std::lround(offNadir)))) << view->line.toStdString();
}

TEST_F(SecondObserverTest, EngineMainSatelliteIsComputedWithoutTouchingTheEngine)
{
    select({"ISS (ZARYA)"});
    auto engine = makeEngine();
    engine->tick();
    const tracker::TrackState before = engine->mainState();
    ASSERT_TRUE(observer.accept("FN31PR"));

    // Uses the engine's main satellite and tracker time.
    const auto view = observer.view(*engine);
    ASSERT_TRUE(view);
    const tracker::TrackState s =
        seenFrom(observer.latitude(), observer.longitude(), engine->mainSatellite(), engine->clock().trackerTime());
    EXPECT_TRUE(view->line.startsWith(" Az:" + QString::number(s.azimuth, 'f', 1) + "  El:"));

    engine->tick(); // the same moment: the fake clock has not moved
    // The main state is unchanged, so the view came from a separate calculator and did not change
    // the engine's.
    EXPECT_DOUBLE_EQ(engine->mainState().azimuth, before.azimuth);
    EXPECT_DOUBLE_EQ(engine->mainState().range, before.range);
}
