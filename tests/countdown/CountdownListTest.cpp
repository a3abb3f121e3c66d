/*
 * Tests how countdown entries become text lines and in what order they are listed. Each entry has
 * a letter index, a name and an event of state, time and maximum elevation, and is formatted
 * relative to kNow.
 */
#include "countdown/CountdownList.h"

#include <gtest/gtest.h>

using namespace velkora::countdown;

namespace {

constexpr double kNow = 17345.2;
constexpr double kSecond = 1.0 / 86400;

// secondsToEvent is turned into a day fraction after kNow.
CountdownEntry entry(int letter, const QString &name, CountdownState state, double secondsToEvent = 0,
                     double maxElevation = 0)
{
    return {letter, name, {state, kNow + secondsToEvent * kSecond, maxElevation}};
}

// The letters of the lines in their order, and of the highlighted ones.
QString letters(const std::vector<CountdownLine> &lines, bool highlightedOnly = false)
{
    QString all;
    for (const CountdownLine &l : lines)
        if (l.highlighted || !highlightedOnly)
            all += l.text.front();
    return all;
}

} // namespace

// Letter from index (0 is A, 11 is L); names over ten characters are cut to ten; time left is
// rounded to the nearest minute as hh:mm, so 5:40 gives 00:06, 29 s gives 00:00 and a past event
// stays 00:00; elevation is rounded to two digits, 89.6 giving 90.
TEST(CountdownList, LineTexts)
{
    struct Case {
        CountdownEntry entry;
        const char *text;
    };
    const Case cases[] = {
        {entry(0, "AO-73", CountdownState::Aos, 5 * 60 + 40, 42.3), "A AO-73       00:06  42"},
        {entry(1, "ABCDEFGHIJ", CountdownState::Los, 2 * 3600 + 59 * 60 + 40, 7.4), "B ABCDEFGHIJ  03:00  07"},
        {entry(2, "PHASE 3B (AO-10)", CountdownState::Aos, 3600, 89.6), "C PHASE 3B (..01:00  90"},
        {entry(3, "ABCDEFGHIJK", CountdownState::Aos, 29, 0.2), "D ABCDEFGHIJ..00:00  00"},
        {entry(4, "SO-50", CountdownState::Aos, -90, 12), "E SO-50       00:00  12"},
        {entry(5, "GOES 14", CountdownState::None), "F GOES 14     ----- --"},
        {entry(11, "METEOSAT-9 (MSG-2)", CountdownState::None), "L METEOSAT-9  ----- --"},
        {entry(1, "SO-50", CountdownState::Uncomputable), "B SO-50       no orbit"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(countdownLineText(c.entry, kNow), c.text);
}

// In time order the LOS entries B and D lead and are the highlighted ones; the AOS entries follow
// by time, E at 60 s, A and F tied at 180 s in letter order, then C at 600 s.
TEST(CountdownList, TimeOrderPutsPassesFirstThenWaitingSatellitesByAos)
{
    const std::vector<CountdownEntry> entries = {
        entry(0, "A", CountdownState::Aos, 180),  entry(1, "B", CountdownState::Los, 1200),
        entry(2, "C", CountdownState::Aos, 600),  entry(3, "D", CountdownState::Los, 300),
        entry(4, "E", CountdownState::Aos, 60),   entry(5, "F", CountdownState::Aos, 180),
    };
    const auto byTime = countdownLines(entries, kNow, false);
    EXPECT_EQ(letters(byTime), "BDEAFC");
    EXPECT_EQ(letters(byTime, true), "BD");

    const auto byLetter = countdownLines(entries, kNow, true);
    EXPECT_EQ(letters(byLetter), "ABCDEF");
    EXPECT_EQ(letters(byLetter, true), "BD");
}

// One entry with no event, or one that cannot be computed, forces letter order even when time
// order is asked for; highlighting still follows the LOS entry.
TEST(CountdownList, SatelliteWithoutEventForcesLetterOrder)
{
    const std::vector<CountdownEntry> entries = {
        entry(0, "A", CountdownState::Aos, 600), entry(1, "B", CountdownState::None),
        entry(2, "C", CountdownState::Aos, 60),  entry(3, "D", CountdownState::Los, 300),
    };
    const auto lines = countdownLines(entries, kNow, false);
    EXPECT_EQ(letters(lines), "ABCD");
    EXPECT_EQ(letters(lines, true), "D");
    std::vector<CountdownEntry> uncomputable = entries;
    uncomputable[1].event.state = CountdownState::Uncomputable;
    EXPECT_EQ(letters(countdownLines(uncomputable, kNow, false)), "ABCD");
}
