/*
 * Tests searchEvent, which samples an elevation source forward from a start time to find the next
 * rise through the minimum elevation (AOS) or, when already above it, the setting (LOS), together
 * with the pass maximum. Parabolic test passes check the precision of each event, the cases with
 * no event or no orbit, and the sampling step chosen from the axis value; the fixture test repeats
 * the AOS and LOS checks on a real ISS pass.
 */
#include "CountdownFixture.h"

#include "countdown/CountdownSearch.h"

#include <cmath>

using namespace velkora;
using countdown::CountdownState;
using countdown::searchEvent;
using testsupport::kMinute;
using testsupport::kSecond;

namespace {

constexpr double kNow = 17345.2;

// A pass shaped like a parabola: peak degrees at centre minutes after now,
// 0.5 degree per squared minute off the top. Minutes are taken to a micro-minute
// so that a sample can land exactly on a chosen elevation.
countdown::ElevationSource pass(double centre, double peak = 50)
{
    return [=](double t) -> std::optional<double> {
        // Rounding to a millionth of a minute lets a one-minute sample hit an exact crossing
        // despite floating-point error in t.
        const double m = std::round((t - kNow) / kMinute * 1e6) / 1e6;
        return peak - 0.5 * (m - centre) * (m - centre);
    };
}

countdown::ElevationSource constant(double degrees)
{
    return [=](double) -> std::optional<double> { return degrees; };
}

// Minutes after now at which the parabola crosses the elevation, rising or setting.
double crossing(double centre, double elevation, bool rising, double peak = 50)
{
    // Solves peak - 0.5 d² = elevation: for centre 20 and elevation 10, d = √80 ≈ 8.94, a rise at
    // about 11.06 minutes.
    const double half = std::sqrt(2 * (peak - elevation));
    return rising ? centre - half : centre + half;
}

} // namespace

TEST(CountdownSearch, FindsTheCrossingOfTheMinimumElevationAndThePassMaximum)
{
    struct Case {
        const char *what;
        double centre, minimum;
        CountdownState state;
        double eventMinutes;     // the crossing; LOS events lie 30 s after the last second before it
        double maxElevation;
    };
    // At centre 20 - √90 the start elevation is 50 - 45 = 5; at centre 20 with minimum 0 the rise
    // is at exactly 10 minutes, a sample; at centre -3 the peak has passed, so the maximum is the
    // start elevation 45.5.
    const Case cases[] = {
        {"rising from far below", 20, 10, CountdownState::Aos, crossing(20, 10, true), 50},
        {"at 5 degrees and rising, minimum 10", 20 - std::sqrt(90.0), 10, CountdownState::Aos,
         crossing(20 - std::sqrt(90.0), 10, true), 50},
        {"sample landing exactly on the minimum", 20, 0, CountdownState::Aos, 10, 50},
        {"in the pass before its peak", 5, 10, CountdownState::Los, crossing(5, 10, false), 50},
        {"in the pass after its peak", -3, 10, CountdownState::Los, crossing(-3, 10, false), 45.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto event = searchEvent(pass(c.centre), {false, 1.06}, kNow, c.minimum);
        ASSERT_EQ(event.state, c.state);
        const double crossingTime = kNow + c.eventMinutes * kMinute;
        if (c.state == CountdownState::Aos) {
            // The last moment before the rise, to a 25th of the one-minute step.
            EXPECT_LE(event.eventTime, crossingTime + 1e-9);
            // 2.4 s is a 25th of the 60 s step.
            EXPECT_GE(event.eventTime, crossingTime - 2.4 * kSecond);
        } else {
            EXPECT_LE(event.eventTime, crossingTime + 30 * kSecond + 1e-9);
            EXPECT_GE(event.eventTime, crossingTime + 29 * kSecond);
        }
        EXPECT_NEAR(event.maxElevation, c.maxElevation, 0.01);
    }
}

TEST(CountdownSearch, NoEventWithinADayOrForAGeostationaryOrFailingOrbit)
{
    struct Case {
        const char *what;
        countdown::ElevationSource source;
        bool geostationary;
    };
    // Failing after three minutes, unlike failing at the start, gives no event; the far pass peaks
    // 1470 minutes out and rises at 1460, past the 1440-minute day.
    const Case cases[] = {
        {"never up to the minimum", constant(-5), false},
        {"never down from it", constant(40), false},
        {"next rise after a day", pass(24 * 60 + 30), false},
        {"geostationary", constant(30), true},
        {"model fails during the search", [](double t) -> std::optional<double> {
             if (t > kNow + 3 * kMinute)
                 return std::nullopt;
             return -10.0;
         }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto event = searchEvent(c.source, {c.geostationary, 1.06}, kNow, 0);
        EXPECT_EQ(event.state, CountdownState::None);
        EXPECT_EQ(event.eventTime, 0);
    }
}

TEST(CountdownSearch, AnOrbitThatCannotBeComputedNowIsNotANoPass)
{
    const countdown::ElevationSource failing = [](double) -> std::optional<double> { return std::nullopt; };
    EXPECT_EQ(searchEvent(failing, {false, 1.06}, kNow, 0).state, CountdownState::Uncomputable);
}

TEST(CountdownSearch, HighOrbitsAreSearchedInQuarterHoursOverOneDay)
{
    // An axis value of 1.06 is sampled each minute and 4.1 every 15 minutes, the last sample
    // falling within one step before a day has passed.
    for (const auto &[axis, step] : {std::pair{1.06, 1.0}, std::pair{4.1, 15.0}}) {
        std::vector<double> asked;
        const countdown::ElevationSource below = [&](double t) -> std::optional<double> {
            asked.push_back(t);
            return -20.0;
        };
        searchEvent(below, {false, axis}, kNow, 0);
        ASSERT_GE(asked.size(), 2u);
        EXPECT_NEAR((asked[1] - asked[0]) / kMinute, step, 1e-6);
        EXPECT_LE(asked.back(), kNow + 1 + 1e-9);
        EXPECT_GT(asked.back(), kNow + 1 - step * kMinute - 1e-9);
    }
}

class RealOrbitSearch : public testsupport::CountdownFixture {};

TEST_F(RealOrbitSearch, AosAtTheMinimumElevationAndLosOfARealPass)
{
    // Finds the next rise through 5 degrees, then the 10-degree crossing of that pass.
    const int iss = satellite("ISS (ZARYA)");
    const double atFive = nextRise(iss, kNow, 5);
    const double atTen = nextRise(iss, atFive, 10);
    ASSERT_GT(atFive, 0);
    ASSERT_GT(atTen, atFive);

    tracker::SatelliteCalculator calculator;
    calculator.setStation(tracker::stationOf(session.station));
    calculator.load(session.elements.at(iss));

    // 5 degrees and rising with a minimum of 10: the AOS is the 10-degree crossing.
    const auto aos = searchEvent(calculator, atFive + kSecond, 0, 10);
    ASSERT_EQ(aos.state, CountdownState::Aos);
    EXPECT_NEAR(aos.eventTime, atTen, 3 * kSecond);
    EXPECT_LT(aos.eventTime, atTen);

    // Later in the same pass the LOS is where it sinks below 10 degrees again.
    const auto los = searchEvent(calculator, atTen + 2 * kMinute, 0, 10);
    ASSERT_EQ(los.state, CountdownState::Los);
    const double setting = los.eventTime - 30 * kSecond;
    EXPECT_GT(elevation(iss, setting - kSecond), 10);
    EXPECT_LT(elevation(iss, setting + kSecond), 10);
    EXPECT_NEAR(los.maxElevation, aos.maxElevation, 0.05);
    EXPECT_GT(los.maxElevation, 10);
}
