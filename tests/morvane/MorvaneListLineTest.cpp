// Morvane's list lines from fixed track states: each value ends before its
// column, the main satellite is marked, and the pass times follow the switch.

#include "morvane/MorvaneListLine.h"

#include <gtest/gtest.h>

namespace velkora::morvane {
namespace {

using tracker::PassData;
using tracker::PassDisplay;
using tracker::PassState;
using tracker::TrackState;

// 13:00 on some day, in tracker days.
constexpr double kNow = 17000.0 + 13.0 / 24;

// The values are picked so that the rounding shows in the lines. 123.44 prints as "123.4", 5.06 as
// "5.1", 200.26 as "200.3", 421.4 as "421", 1500.6 as "1501", 12.4 as "12", 48.2 as "48" and the
// squint 23.4 as "23".
TrackState sampleState()
{
    TrackState s;
    s.azimuth = 123.44;
    s.elevation = 5.06;
    s.meanAnomaly = 200.26;
    s.altitude = 421.4;
    s.range = 1500.6;
    s.longitude = 12.4;
    s.latitude = 48.2;
    s.orbitNumber = 45678;
    s.hasSquint = true;
    s.squint = 23.4;
    return s;
}

// A pass in progress: AOS three minutes before kNow, and LOS 432.5 minutes (7 h 12.5 min) after.
// In countdown mode the line shows "07:12", hours and minutes with the seconds dropped. In AOS/LOS
// mode it prints aosLosText, with stars in place of the AOS time that has already passed.
PassData upPass()
{
    PassData p;
    p.state = PassState::Up;
    p.aosTime = kNow - 3.0 / 1440;
    p.losTime = kNow + (7 * 60 + 12.5) / 1440.0;
    p.aosLosText = "***** 13:07";
    p.losText = "13:07";
    return p;
}

// A pass still to come: AOS 65.4 minutes after kNow, so the countdown shows "01:05". AOS/LOS mode
// prints the fixed text "14:05 14:15".
PassData downPass()
{
    PassData p;
    p.state = PassState::Down;
    p.aosTime = kNow + (65 + 0.4) / 1440.0;
    p.losTime = kNow + 75.0 / 1440;
    p.aosLosText = "14:05 14:15";
    p.losText = "14:15";
    return p;
}

// One expected line. what names the case in a failure message, and main chooses "*" or a blank as
// the first character.
struct LineCase {
    const char *what;
    QString name;
    TrackState state;
    PassData pass;
    bool main;
    PassDisplay display;
    QString expected;
};

TEST(MorvaneListLine, ValuesEndBeforeTheirColumns)
{
    // The negative values round away from zero: -77.6 gives "-78", -33.5 gives "-34" and -12.34
    // gives "-12.3".
    TrackState negative = sampleState();
    negative.longitude = -77.6;
    negative.latitude = -33.5;
    negative.elevation = -12.34;
    TrackState noSquint = sampleState();
    noSquint.hasSquint = false;
    // A five-digit range (13225) next to a four-character longitude (-174). The expected line
    // keeps one blank between them, and the latitude moves on to "48" right after.
    TrackState farWest = sampleState();
    farWest.range = 13225.2;
    farWest.longitude = -174.2;

    // After the mark: the name, then values ending before columns 17, 23, 30,
    // 36, 42, 46, 50, 57 and 61; the pass times from column 62.
    const LineCase cases[] = {
        {"main satellite, AL while up", "ISS", sampleState(), upPass(), true, PassDisplay::AosLos,
         "*ISS        123.4   5.1  200.3   421  1501  12  48  45677  23 ***** 13:07"},
        {"other satellite, AL before its pass", "SO-50", sampleState(), downPass(), false, PassDisplay::AosLos,
         " SO-50      123.4   5.1  200.3   421  1501  12  48  45677  23 14:05 14:15"},
        {"Ct during a pass: time to LOS under Los", "ISS", sampleState(), upPass(), false, PassDisplay::Countdown,
         " ISS        123.4   5.1  200.3   421  1501  12  48  45677  23       07:12"},
        {"Ct before the pass: time to AOS under Aos", "ISS", sampleState(), downPass(), false,
         PassDisplay::Countdown, " ISS        123.4   5.1  200.3   421  1501  12  48  45677  23 01:05"},
        {"negative longitude, latitude and elevation", "AO-7", negative, downPass(), false, PassDisplay::AosLos,
         " AO-7       123.4 -12.3  200.3   421  1501 -78 -34  45677  23 14:05 14:15"},
        {"no attitude data", "AO-7", noSquint, downPass(), false, PassDisplay::AosLos,
         " AO-7       123.4   5.1  200.3   421  1501  12  48  45677  -- 14:05 14:15"},
        {"a long name is cut before the azimuth", "OSCAR 7 (AO-7)", sampleState(), downPass(), false,
         PassDisplay::AosLos, " OSCAR 7 (A 123.4   5.1  200.3   421  1501  12  48  45677  23 14:05 14:15"},
        {"a wide range and a wide longitude keep a blank between them", "AO-7", farWest, downPass(), false,
         PassDisplay::AosLos, " AO-7       123.4   5.1  200.3   421 13225 -174 48  45677  23 14:05 14:15"},
    };
    // ListLineInput takes, in order, the name, the track state, the pass, the main flag, the
    // display mode and the current time in tracker days. The countdown is measured from that time.
    for (const LineCase &c : cases) {
        ListLineInput input{c.name, c.state, c.pass, c.main, c.display, kNow};
        EXPECT_EQ(morvaneListLine(input), c.expected) << c.what;
    }
}

TEST(MorvaneListLine, ElementsThatCannotBeComputedShowDashesInEveryField)
{
    // With computed set to false, every value turns into dashes, including both pass times, but
    // the main mark and the name stay.
    ListLineInput input{"SO-50", sampleState(), downPass(), true, PassDisplay::AosLos, kNow};
    input.computed = false;
    EXPECT_EQ(morvaneListLine(input), "*SO-50         --    --     --    --    --  --  --     --  -- --    --");
}

TEST(MorvaneListLine, PassTimesWithoutAPass)
{
    // The geostationary pass only sets its flag and has no time texts. The pass that was not found
    // carries dash texts. In both cases the line from column 62 must show "-----", followed by "
    // -----" only in AOS/LOS mode.
    PassData geostationary;
    geostationary.state = PassState::Down;
    geostationary.geostationary = true;
    PassData notFound;
    notFound.state = PassState::Down;
    notFound.aosLosText = "----- -----";
    notFound.losText = "-----";
    for (const auto &[pass, display] : {std::pair{geostationary, PassDisplay::AosLos},
                                        std::pair{notFound, PassDisplay::Countdown}}) {
        const QString line = morvaneListLine({"X", sampleState(), pass, false, display, kNow});
        EXPECT_EQ(line.mid(62), "-----" + QString(display == PassDisplay::AosLos ? " -----" : ""));
    }
    // remainingTime takes days and prints hours:minutes. 99.99 hours prints as "99:59", while 100
    // hours or more and any negative value print as dashes.
    EXPECT_EQ(remainingTime(99.99 / 24), "99:59");
    EXPECT_EQ(remainingTime(100.0 / 24), "-----");
    EXPECT_EQ(remainingTime(-0.01), "-----");
}

TEST(MorvaneListLine, HeaderShowsTheUmlaut)
{
    const QString header = morvaneListHeader();
    EXPECT_EQ(header, QString::fromUtf8("    Objekt      Azm   Elev    MA   Höhe  Entf L SSP B  Orbit Squ. Aos   Los"));
    // Converted to Latin-1, the header must hold the ö exactly once as the single byte 0xf6.
    EXPECT_EQ(header.toLatin1().count('\xf6'), 1);
}

} // namespace
} // namespace velkora::morvane
