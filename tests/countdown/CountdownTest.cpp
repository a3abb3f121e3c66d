/*
 * Checks the countdown model through CountdownFixture. start() builds a session with the named
 * satellites at a tracker time, open() runs the search and sets the threshold, and entries() and
 * lines() expose the found events and the display text. The tests cover rise and set states, the
 * clock display, sorting by time or by letter, highlighting of a satellite in a pass,
 * geostationary dashes, the twelve-line limit, storing a new minimum elevation, and the attached
 * position with its offset.
 */
#include "CountdownFixture.h"

#include "platform/SettingsFile.h"

using namespace velkora;
using countdown::CountdownState;
using testsupport::kMinute;
using testsupport::kSecond;

namespace {

// All tests start from the fixture's sample tracker time unless they pick a time relative to an
// ISS rise.
constexpr double kStart = testsupport::kSampleTrackerTime;

class CountdownTest : public testsupport::CountdownFixture {
protected:
    // ISS rises above the horizon (UTC tracker time).
    double issRise() { return nextRise(satellite("ISS (ZARYA)"), kStart); }
};

} // namespace

TEST_F(CountdownTest, RiseInFiveMinutesFortySecondsShowsSixMinutesInEitherClockDisplay)
{
    const double rise = issRise();
    ASSERT_GT(rise, 0);
    session.utcOffsetHours = 2;
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local ? "local time" : "UTC");
        session.switches.localTime = local;
        // Starting 5 minutes 40 seconds before the rise, the expected text shows 00:06 in both UTC
        // and local display.
        start({"SO-50", "ISS (ZARYA)"}, rise - (5 * 60 + 40) * kSecond, 2);
        // The threshold stays empty until open() runs; it then follows the stored minimum
        // elevation, here 0.
        EXPECT_EQ(countdown->threshold(), std::nullopt);
        countdown->open();
        EXPECT_EQ(countdown->threshold(), 0.0);
        ASSERT_EQ(countdown->entries().size(), 2u);
        EXPECT_EQ(countdown->entries()[1].event.state, CountdownState::Aos);
        const auto lines = countdown->lines(countdown->now());
        ASSERT_EQ(lines.size(), 2u);
        // Letters follow the order passed to start(), so ISS, the second name, is B.
        const auto iss = std::find_if(lines.begin(), lines.end(), [](auto &l) { return l.text.startsWith("B"); });
        EXPECT_EQ(iss->text.left(19), "B ISS (ZARYA..00:06");
        EXPECT_FALSE(iss->highlighted);
    }
}

TEST_F(CountdownTest, SwitchingTheClockDisplayRecomputesAtTheNewDisplayTime)
{
    const double rise = issRise();
    session.utcOffsetHours = 2;
    start({"ISS (ZARYA)"}, rise - (5 * 60 + 40) * kSecond, 2);
    engine->tick();
    countdown->open();
    // As the tracker does: the countdown searched again once the clock shows the new display.
    engine->setClockDisplay(true);
    // With only one satellite, the line is lettered A.
    countdown->recompute();
    EXPECT_EQ(countdown->lines(countdown->now())[0].text.left(19), "A ISS (ZARYA..00:06");
}

TEST_F(CountdownTest, SatelliteInAPassIsHighlightedAndFirstAndSortRecomputes)
{
    const double rise = issRise();
    start({"SO-50", "AO-73", "ISS (ZARYA)", "AO-91"}, rise - 10 * kMinute);
    countdown->open();
    EXPECT_EQ(countdown->entries()[2].event.state, CountdownState::Aos);

    // Ten minutes on the ISS is up: the sort choice recomputes from then.
    clock.setTracker(rise + 2 * kMinute);
    countdown->setSort(false);
    const auto &iss = countdown->entries()[2].event;
    ASSERT_EQ(iss.state, CountdownState::Los);
    // These checks place the actual set between 31 and 29 seconds before eventTime.
    EXPECT_GT(elevation(satellite("ISS (ZARYA)"), iss.eventTime - 31 * kSecond), 0);
    EXPECT_LT(elevation(satellite("ISS (ZARYA)"), iss.eventTime - 29 * kSecond), 0);

    // Sorted by time, the satellite in its pass comes first and is the only highlighted line.
    const auto byTime = countdown->lines(countdown->now());
    EXPECT_TRUE(byTime[0].text.startsWith("C ISS (ZARYA.."));
    EXPECT_TRUE(byTime[0].highlighted);
    for (std::size_t i = 1; i < byTime.size(); ++i)
        EXPECT_FALSE(byTime[i].highlighted) << byTime[i].text.toStdString();

    countdown->setSort(true);
    const auto byLetter = countdown->lines(countdown->now());
    // Sorted by letter, ISS, third in the start list, keeps letter C and stays highlighted.
    EXPECT_TRUE(byLetter[2].text.startsWith("C ISS"));
    EXPECT_TRUE(byLetter[2].highlighted);
}

TEST_F(CountdownTest, GeostationarySatelliteShowsDashesAndForcesLetterOrder)
{
    // GOES 14 never rises or sets, so its line shows dashes instead of a time. The test expects
    // letter order even though sortByLetters is false.
    start({"SO-50", "ISS (ZARYA)", "GOES 14"}, issRise() + 2 * kMinute);
    countdown->open();
    ASSERT_FALSE(countdown->settings().sortByLetters);
    const auto lines = countdown->lines(countdown->now());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[0].text.startsWith("A SO-50"));
    EXPECT_TRUE(lines[1].text.startsWith("B ISS"));
    EXPECT_TRUE(lines[1].highlighted);
    EXPECT_EQ(lines[2].text, "C GOES 14     ----- --");
}

TEST_F(CountdownTest, TwelveSatellitesGiveTwelveLines)
{
    QStringList names;
    for (int i = 1; i <= session.elements.count(); ++i)
        names << QString::fromStdString(session.elements.at(i).name);
    // The session holds more than twelve satellites, but only twelve lines, lettered A to L, are
    // shown.
    ASSERT_GT(names.size(), 12);
    start(names, kStart);
    countdown->open();
    const auto lines = countdown->lines(countdown->now());
    ASSERT_EQ(lines.size(), 12u);
    QString letters;
    for (const auto &l : lines)
        letters += l.text.front();
    EXPECT_EQ(letters, "ABCDEFGHIJKL");
}

TEST_F(CountdownTest, StoreWritesTheFileAndSearchesWithTheNewMinimumElevation)
{
    const int iss = satellite("ISS (ZARYA)");
    const double atFive = nextRise(iss, kStart, 5);
    start({"ISS (ZARYA)"}, atFive + kSecond);
    countdown->open();
    // One second after a rise to 5 degrees, the satellite is already above a minimum of 0, so the
    // event is its set.
    EXPECT_EQ(countdown->entries()[0].event.state, CountdownState::Los) << "at 5 degrees with a minimum of 0";

    // store(321, 654, 10) is saved as top 321 and left 654, and the search is rerun at 10 degrees.
    // The next event becomes the rise to 10 degrees, expected within 3 seconds.
    countdown->store(321, 654, 10);
    EXPECT_EQ(countdown->threshold(), 10.0);
    const auto &event = countdown->entries()[0].event;
    ASSERT_EQ(event.state, CountdownState::Aos);
    EXPECT_NEAR(event.eventTime, nextRise(iss, atFive, 10), 3 * kSecond);
    EXPECT_EQ(platform::readLines(settingsPath()), QStringList({"321", "654", "-", "10", "-", "+", "0"}));
}

TEST_F(CountdownTest, AttachedPositionBesideTheMainWindowWithTheOffset)
{
    start({"ISS (ZARYA)"}, kStart);
    const QRect mainFrame(50, 60, 800, 600);
    // With the frame (50, 60, 800, 600), x is 50 + 800 = 850 and y is the frame's top, 60. An
    // offset of -4 moves both x and y, giving (846, 56). An offset of 25 is brought down to 10.
    EXPECT_EQ(countdown->attachedPosition(mainFrame), QPoint(850, 60));
    countdown->setOffset(-4);
    EXPECT_EQ(countdown->attachedPosition(mainFrame), QPoint(846, 56));
    countdown->setOffset(25);
    EXPECT_EQ(countdown->settings().offset, 10);
}
