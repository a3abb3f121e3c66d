/*
 * Checks one satellite's list line against exact expected strings, and the pass-status messages as
 * the elevation changes. The list-line cases all format the same state and pass; only the layout,
 * the pass display and the pass state change. A line of dashes is compared field by field with a
 * computed line. PassStatus is fed its steps on one object, so each expected result depends on the
 * steps before it.
 */
#include "tracker/ListLine.h"
#include "tracker/PassStatus.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velkora::tracker;

namespace {

// Decimals are chosen so rounding shows in the expected lines: 123.44 prints 123.4, 1234.6 prints
// 1235, -11.6 prints -12 and 51234.7 prints 51234.
TrackState sampleState()
{
    TrackState s;
    s.azimuth = 123.44;
    s.elevation = 12.34;
    s.meanAnomaly = 57.3;
    s.altitude = 420.4;
    s.range = 1234.6;
    s.longitude = -11.6;
    s.latitude = 48.2;
    s.orbitNumber = 51234.7;
    return s;
}

PassData samplePass(PassState state, const QString &separator)
{
    PassData p;
    p.state = state;
    // The separator is a parameter, so each layout's cases can pass their own.
    p.aosLosText = "12:34" + separator + "12:45";
    p.losText = "12:45";
    p.maxElevation = 45.4;
    return p;
}

} // namespace

TEST(ListLine, BothLayoutsAndBothPassDisplays)
{
    const TrackState s = sampleState();
    const QString compact = "123.4  12.3  57.3   420  1235  -12  48  51234 -- ";
    const QString wide = "   123.4   12.3    57.3    420   1235   -12  48   51234    --   ";
    struct Case {
        bool wide;
        PassDisplay display;
        PassState state;
        QString expected;
    } cases[] = {
        {false, PassDisplay::AosLos, PassState::Down, compact + "12:34 12:45"},
        {false, PassDisplay::Countdown, PassState::Down, compact + "12:34"}, // under "Aos", as in the wide line
        {false, PassDisplay::Countdown, PassState::Up, compact + "      12:45"},
        {true, PassDisplay::AosLos, PassState::Down, wide + "12:34 12:45  45"},
        {true, PassDisplay::Countdown, PassState::Down, wide + "12:34        45"},
        {true, PassDisplay::Countdown, PassState::Up, wide + "      12:45  45"},
    };
    for (const Case &c : cases) {
        const QString line = listLine(s, samplePass(c.state, c.wide ? "  " : " "), c.wide, c.display);
        EXPECT_EQ(line.toStdString(), c.expected.toStdString());
    }
}

TEST(ListLine, GeostationaryAndNoPass)
{
    PassData geo;
    geo.geostationary = true;
    // A geostationary pass, with state and texts left at their defaults, ends both layouts in
    // dashes.
    EXPECT_TRUE(listLine(sampleState(), geo, false, PassDisplay::AosLos).endsWith("-- ----- -----"));
    EXPECT_TRUE(listLine(sampleState(), geo, true, PassDisplay::AosLos).endsWith("   ----- ----- --"));
    PassData none;
    none.state = PassState::Down;
    // A down satellite with no pass found carries dash texts, and the compact line shows them as
    // given.
    none.aosLosText = none.losText = "-----";
    EXPECT_TRUE(listLine(sampleState(), none, false, PassDisplay::AosLos).endsWith(" ----- -----"));
}

namespace {

// Where each text of a line starts and ends.
std::vector<std::pair<qsizetype, qsizetype>> textSpans(const QString &line)
{
    // Collects the inclusive start and end index of each run of non-space characters; for example,
    // "ab  c" gives (0,1) and (4,4).
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == ' ')
            continue;
        const qsizetype start = i;
        while (i + 1 < line.size() && line[i + 1] != ' ')
            ++i;
        spans.emplace_back(start, i);
    }
    return spans;
}

} // namespace

TEST(ListLine, UncomputableSatelliteShowsDashesWhereTheValuesStand)
{
    for (bool wide : {false, true}) {
        const QString values = listLine(sampleState(), samplePass(PassState::Down, " "), wide, PassDisplay::AosLos);
        const QString blank = uncomputableListLine(wide);
        // Each "--" stands within the place of its value.
        const auto dashes = textSpans(blank), texts = textSpans(values);
        // Equal counts mean each value has one dash run in the blank line and nothing else is
        // printed there.
        ASSERT_EQ(dashes.size(), texts.size()) << blank.toStdString() << "\n" << values.toStdString();
        for (std::size_t k = 0; k < dashes.size(); ++k) {
            // Each dash run must lie inside the span of the value printed in the same place.
            EXPECT_GE(dashes[k].first, texts[k].first) << k << "\n" << blank.toStdString() << "\n" << values.toStdString();
            EXPECT_LE(dashes[k].second, texts[k].second) << k << "\n" << blank.toStdString() << "\n" << values.toStdString();
        }
        // The blank line holds nothing but dashes and spaces.
        EXPECT_EQ(QString(blank).remove('-').trimmed(), QString()) << blank.toStdString();
    }
}

TEST(PassStatus, MinimumElevationZeroAndTen)
{
    struct Step {
        double elevation;
        QStringList published;
        bool losMark;
    };
    const QString name = "AO-73", standby = "AO-73 Standby";
    // With minimum 0: rising above 0 publishes the name once and staying up publishes nothing.
    // Falling below publishes Standby and sets the LOS mark for that step only.
    const std::vector<Step> minimumZero = {
        {-5, {standby}, false}, {1, {name}, false}, {20, {}, false}, {-1, {standby}, true}, {-2, {}, false},
    };
    // With minimum 10: elevation 5 publishes nothing, 12 publishes the name, and going below 0
    // publishes Standby without the LOS mark.
    const std::vector<Step> minimumTen = {
        {-5, {standby}, false}, {5, {}, false}, {12, {name}, false}, {3, {}, false}, {-1, {standby}, false},
    };
    for (const auto &[minimum, steps] : {std::pair{0.0, minimumZero}, std::pair{10.0, minimumTen}}) {
        PassStatus status;
        for (const Step &step : steps) {
            EXPECT_EQ(status.update(name, step.elevation, minimum), step.published)
                << "minimum " << minimum << " at " << step.elevation;
            EXPECT_EQ(status.losMark(), step.losMark) << "minimum " << minimum << " at " << step.elevation;
        }
    }
}
