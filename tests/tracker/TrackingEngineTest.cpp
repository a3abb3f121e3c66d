/*
 * Exercises the tracking engine through the fixture. Each case selects satellites, sets the fake
 * clock's tracker time and builds an engine, in that order, because makeEngine and every tick read
 * that state. It then ticks and compares the engine's letters, pass data and view with rise times
 * and elevations that the fixture helpers nextRise and elevation compute on their own. Two free
 * functions are also checked against case tables: mean-anomaly input parsing and automatic
 * selection.
 */
#include "EngineFixture.h"

#include "orbit/ElementFileReader.h"
#include "tracker/AutoSelection.h"

#include <QDateTime>

using namespace velkora;
using testsupport::EngineFixture;
using tracker::LetterColour;

namespace {
constexpr double kStart = testsupport::kSampleTrackerTime;
// Tracker time counts in days, so one second is 1/86400 of a day; for example, 10 * kSecond is
// about 0.000116.
constexpr double kSecond = 1.0 / 86400;
} // namespace

// ISS is the second selection, so it owns letter index 1, and only two letters exist, so letter 2
// stays disabled.
TEST_F(EngineFixture, RisingSatelliteTurnsItsLetterWhiteAtThatTickAndIsAnnounced)
{
    select({"SO-50", "ISS (ZARYA)"});
    QList<int> announced;
    // Collects the satellite indices that each tick reports as risen, so the test can check that
    // the announcement comes on the rising tick and on no earlier one.
    const auto tick = [&](tracker::TrackingEngine &engine) {
        for (int s : engine.tick().risen())
            announced << s;
    };
    const int iss = session.elements.indexOf("ISS (ZARYA)");
    const double rise = nextRise(iss, kStart);
    ASSERT_GT(rise, 0);

    clock.setTracker(rise - 10 * kSecond);
    auto engine = makeEngine();
    for (int i = 0; i < 3; ++i)
        tick(*engine); // past the start-up ticks, below the horizon
    EXPECT_EQ(engine->view().letters[1].colour, LetterColour::Silver);
    EXPECT_TRUE(announced.isEmpty());

    clock.setTracker(rise + 2 * kSecond);
    tick(*engine);
    EXPECT_EQ(engine->view().letters[1].colour, LetterColour::White);
    EXPECT_EQ(announced, QList<int>{iss});
    EXPECT_TRUE(engine->view().letters[1].enabled);
    EXPECT_FALSE(engine->view().letters[2].enabled);
}

// The rise falls between tick one and tick two, so the letter still turns White but risen() stays
// empty for both ticks.
TEST_F(EngineFixture, RiseDuringTheFirstTwoTicksIsNotAnnounced)
{
    select({"ISS (ZARYA)"});
    std::size_t announcements = 0;
    const double rise = nextRise(session.elements.indexOf("ISS (ZARYA)"), kStart);
    clock.setTracker(rise - kSecond);
    auto engine = makeEngine();
    announcements += engine->tick().risen().size();
    clock.setTracker(rise + kSecond);
    announcements += engine->tick().risen().size();
    EXPECT_EQ(engine->view().letters[0].colour, LetterColour::White);
    EXPECT_EQ(announcements, 0);
}

TEST_F(EngineFixture, PassTimesAgreeWithFineStepping)
{
    select({"ISS (ZARYA)"});
    const int iss = session.elements.indexOf("ISS (ZARYA)");
    clock.setTracker(kStart);
    auto engine = makeEngine();
    engine->tick();
    const tracker::PassData &pass = engine->passData(iss);
    // On failure, prints the main elevation to show why the satellite was not Down.
    ASSERT_EQ(pass.state, tracker::PassState::Down) << engine->mainState().elevation;

    const double aos = nextRise(iss, kStart, tracker::kHorizonThreshold);
    // The engine's AOS is expected about 30 seconds after the fine crossing, within a 5-second
    // tolerance.
    EXPECT_NEAR(pass.aosTime, aos + 30 * kSecond, 5 * kSecond);
    // The LOS is the next setting crossing after the AOS; find it by stepping.
    double los = aos + 60 * kSecond, highest = -90;
    while (elevation(iss, los) >= tracker::kHorizonThreshold) {
        highest = std::max(highest, elevation(iss, los));
        los += kSecond;
    }
    EXPECT_NEAR(pass.losTime, los + 30 * kSecond, 5 * kSecond);
    EXPECT_NEAR(pass.maxElevation, highest, 0.2);
    EXPECT_EQ(pass.aosLosText, tracker::hoursMinutes(pass.aosTime) + " " + tracker::hoursMinutes(pass.losTime));
    // The list line must end with the first six characters of the AOS/LOS text followed by the LOS
    // text.
    EXPECT_TRUE(engine->view().listLine.endsWith(pass.aosLosText.left(6) + pass.losText));
}

TEST_F(EngineFixture, SatelliteAlreadyUpShowsStarsAndItsLos)
{
    select({"ISS (ZARYA)"});
    const int iss = session.elements.indexOf("ISS (ZARYA)");
    // Starting 120 seconds after the rise means the first tick already sees the satellite Up.
    clock.setTracker(nextRise(iss, kStart) + 120 * kSecond);
    auto engine = makeEngine();
    engine->tick();
    const tracker::PassData &pass = engine->passData(iss);
    EXPECT_EQ(pass.state, tracker::PassState::Up);
    EXPECT_TRUE(pass.aosLosText.startsWith("***** ")) << pass.aosLosText.toStdString();
    double highest = -90;
    // The maximum is scanned only from the current tracker time to LOS, not over the whole pass.
    for (double t = engine->clock().trackerTime(); t < pass.losTime; t += kSecond)
        highest = std::max(highest, elevation(iss, t));
    EXPECT_NEAR(pass.maxElevation, highest, 0.2);
    EXPECT_EQ(pass.losText.size(), 5);
    EXPECT_NE(pass.losText, "-----");
    EXPECT_GT(engine->view().mainAboveHorizon, 0);
}

TEST_F(EngineFixture, SatelliteAlreadyPastItsCulminationHasTheElevationOfNowAsMaximum)
{
    select({"ISS (ZARYA)"});
    const int iss = session.elements.indexOf("ISS (ZARYA)");
    double los = nextRise(iss, kStart) + 60 * kSecond;
    while (elevation(iss, los) >= 0)
        los += kSecond;
    // Two minutes before the zero-elevation crossing, the assert confirms that elevation is
    // falling, so the largest elevation still to come is the current one.
    const double now = los - 120 * kSecond; // on the way down
    ASSERT_LT(elevation(iss, now + kSecond), elevation(iss, now));
    clock.setTracker(now);
    auto engine = makeEngine();
    engine->tick();
    const tracker::PassData &pass = engine->passData(iss);
    ASSERT_EQ(pass.state, tracker::PassState::Up);
    // The highest elevation from now on is the one of now, not one of a minute ago.
    EXPECT_NEAR(pass.maxElevation, engine->mainState().elevation, 1e-9);
}

// The element name here is 41 characters long. The test checks that selection by the full name
// still finds the set, which must become the only tracked satellite and the main one at index 1.
TEST_F(EngineFixture, SatelliteWithANameLongerThanASetKeepsIsTracked)
{
    // The selection offers the name as read; the element set keeps 24 characters of it.
    const std::string name = "ISS (ZARYA) - INTERNATIONAL SPACE STATION";
    session.elements.clear();
    orbit::ElementReadOptions options;
    options.century = 2000;
    orbit::readElementText(name + "\n1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  9994\n"
                                  "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861\n",
                           session.elements, options);
    ASSERT_EQ(session.elements.availableSatellites(), std::vector<std::string>{name});
    select({QString::fromStdString(name)});
    clock.setTracker(kStart);
    auto engine = makeEngine();
    ASSERT_EQ(engine->trackingList().size(), 1);
    EXPECT_EQ(engine->mainSatellite(), 1);
    engine->tick();
    EXPECT_NEAR(engine->mainState().elevation, elevation(1, kStart), 1e-6);
}

TEST_F(EngineFixture, NoPassWithinADayShowsDashes)
{
    // At 89 degrees latitude no ISS pass is found within a day, so both texts fall back to dashes.
    session.station.latitude = 89; // the space station never comes this far north
    select({"ISS (ZARYA)"});
    clock.setTracker(kStart);
    auto engine = makeEngine();
    engine->tick();
    const auto &pass = engine->passData(session.elements.indexOf("ISS (ZARYA)"));
    EXPECT_EQ(pass.aosLosText, "-----");
    EXPECT_EQ(pass.losText, "-----");
}

// A selection that matches nothing leaves an empty list; even with auto-select on, a tick must
// report nothing to redraw or announce, while the date and time texts still update and every
// letter stays Silver and disabled.
TEST_F(EngineFixture, EmptyListStillRunsTheClockAndFindsNothing)
{
    select({"NOT IN THE FILE"});
    session.switches.autoSelect.current = true;
    clock.setTracker(kStart);
    auto engine = makeEngine();
    EXPECT_TRUE(engine->trackingList().empty());
    EXPECT_EQ(engine->mainSatellite(), 0);
    const tracker::TickResult tick = engine->tick();
    EXPECT_FALSE(tick.main);
    EXPECT_EQ(tick.map, tracker::MapRedraw::None);
    EXPECT_TRUE(tick.elevations.empty());
    EXPECT_FALSE(tick.autoSelected);
    EXPECT_TRUE(tick.message.isEmpty());
    EXPECT_EQ(engine->view().date, "28.06.2025");
    EXPECT_EQ(engine->view().time, "04:48:00 U");
    for (const auto &letter : engine->view().letters) {
        EXPECT_EQ(letter.colour, LetterColour::Silver);
        EXPECT_FALSE(letter.enabled);
    }
}

// A two-hour offset changes only the clock text (04:48:00 U becomes 06:48:00 L); azimuth and
// elevation must agree within 1e-5.
TEST_F(EngineFixture, LocalTimeChangesTheDisplayButNotThePositions)
{
    session.utcOffsetHours = 2;
    select({"AO-73"});
    clock.setTracker(kStart, 2);
    auto engine = makeEngine();
    engine->tick();
    const tracker::TrackState utc = engine->mainState();
    EXPECT_EQ(engine->view().time, "04:48:00 U");

    engine->setClockDisplay(true);
    engine->tick();
    EXPECT_EQ(engine->view().time, "06:48:00 L");
    EXPECT_NEAR(engine->mainState().azimuth, utc.azimuth, 1e-5);
    EXPECT_NEAR(engine->mainState().elevation, utc.elevation, 1e-5);
}

TEST_F(EngineFixture, SelectByLetterMakesThatSatelliteMain)
{
    select({"ISS (ZARYA)", "SO-50", "AO-73"});
    clock.setTracker(kStart);
    auto engine = makeEngine();
    engine->selectByLetter(2);
    EXPECT_EQ(engine->mainSatellite(), session.elements.indexOf("AO-73"));
    EXPECT_EQ(engine->view().caption, " Velkora V. 12.8c");
    EXPECT_EQ(engine->view().satelliteLabel, " C: AO-73");
    // Only three satellites are selected, so letter 5 is ignored and AO-73 stays main.
    engine->selectByLetter(5); // beyond the list: nothing
    EXPECT_EQ(engine->mainSatellite(), session.elements.indexOf("AO-73"));
}

TEST_F(EngineFixture, MaMovesTheClockForwardOnly)
{
    select({"AO-73"});
    const int ao73 = session.elements.indexOf("AO-73");
    clock.setTracker(kStart);
    auto engine = makeEngine();
    engine->tick();
    const double start = engine->clock().trackerTime();
    const double current = engine->mainState().meanAnomaly;
    // The period is in days because the mean motion is in revolutions per day.
    const double period = 1 / session.elements.at(ao73).meanMotionRevPerDay;

    engine->enterMeanAnomaly();
    EXPECT_FALSE(engine->tickRunning());
    // Chooses a target 10 units away that stays inside the 0–256 scale.
    const double target = current > 10 ? current - 10 : current + 10;
    engine->applyMeanAnomaly(target);
    // The offset is wrapped modulo 256, so the clock only moves forward. For example, current 40
    // and target 30 give fmod(246, 256) = 246, which moves the clock 246/256 of a period ahead
    // rather than back.
    const double expected = start + std::fmod(target - current + 256, 256) / 256 * period;
    EXPECT_NEAR(engine->clock().trackerTime(), expected, 1e-9);
    EXPECT_GT(engine->clock().trackerTime(), start);
    EXPECT_NEAR(engine->mainState().meanAnomaly, target, 0.01);

    engine->leaveMeanAnomaly();
    EXPECT_TRUE(engine->tickRunning());
}

// Comma and point are both accepted, empty input means 0, and 0 and 256 are both valid; values
// outside that range and non-numbers give nullopt.
TEST(MaInput, AcceptsCommaOrPointWithinTheRange)
{
    struct Case {
        const char *text;
        std::optional<double> value;
    } cases[] = {{"12,5", 12.5}, {"12.5", 12.5}, {"", 0.0}, {"256", 256.0}, {"0", 0.0},
                 {"257", std::nullopt}, {"-1", std::nullopt}, {"abc", std::nullopt}};
    for (const Case &c : cases)
        EXPECT_EQ(tracker::parseMeanAnomalyInput(c.text), c.value) << c.text;
}

// Candidates are listed in priority order, and nullopt means the main satellite is kept. The cases
// show that a satellite above 0 wins over one about to rise. One rising within 10 minutes
// switches, but one rising in 20 minutes does not, nor does one below the minimum elevation.
TEST(AutoSelection, PriorityAndThePassTwoRule)
{
    using tracker::Candidate;
    const double now = 100, minute = 1.0 / 1440;
    struct Case {
        const char *what;
        std::vector<Candidate> candidates;
        int main;
        double minimumElevation;
        std::optional<int> expected;
    } cases[] = {
        {"both up: the first in priority wins", {{1, 5, 0}, {2, 30, 0}}, 2, 0, 1},
        {"main up and first: kept", {{1, 5, 0}, {2, 30, 0}}, 1, 0, std::nullopt},
        {"about to rise, 10 minutes", {{1, -2, now + 10 * minute}}, 2, -3, 1},
        {"about to rise, 20 minutes", {{1, -2, now + 20 * minute}}, 2, -3, std::nullopt},
        {"above 0 beats about to rise", {{1, -2, now + 10 * minute}, {3, 1, 0}}, 2, -3, 3},
        {"main above the minimum is kept", {{2, -1, 0}, {1, -2, now + minute}}, 2, -3, std::nullopt},
        {"below the minimum: no switch", {{1, -4, now + minute}}, 2, -3, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(tracker::autoSelect(c.candidates, c.main, c.minimumElevation, now), c.expected) << c.what;
}

// ISS has a priority but is not selected, so only AO-73 may become a candidate.
TEST_F(EngineFixture, CandidateOnlyInThePriorityListIsNeverChosen)
{
    select({"AO-73"});
    session.priorities = {{"ISS (ZARYA)", 1}, {"AO-73", 2}};
    clock.setTracker(kStart);
    auto engine = makeEngine();
    EXPECT_EQ(engine->trackingList().candidates, std::vector<int>{session.elements.indexOf("AO-73")});
}
