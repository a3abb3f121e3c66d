// Morvane's list over a real tracking engine: its rows follow the engine's
// ticks, and a satellite the models can no longer compute keeps its last row.

#include "morvane/MorvaneList.h"
#include "orbit/ElementFileReader.h"
#include "support/FakeClock.h"
#include "support/SampleElements.h"

#include <gtest/gtest.h>

namespace velkora::morvane {
namespace {

// An element set whose second line lost four characters: eccentricity 0.99,
// mean motion 32 million revolutions a day.
orbit::ElementSet damagedSet(const std::string &name)
{
    orbit::ElementTable table;
    orbit::readElementText(name + "\r\n"
                                  "1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  9994\r\n"
                                  "2 25544  51.6349 252.7052 9900000 302.4301  57.6469 32000000.00051686\r\n",
                           table, {});
    EXPECT_EQ(table.count(), 1);
    return table.at(1);
}

TEST(MorvaneList, RowsFollowTheTicksAndAnUncomputableSatelliteKeepsItsLastRow)
{
    tracker::TrackerSession session;
    testsupport::readSampleElements(session.elements);
    session.station.latitude = 48.14;
    session.station.longitude = 11.58;
    session.station.altitude = "520";
    for (int k = 0; k < 3; ++k)
        session.selection.push_back({QString::fromStdString(session.elements.availableSatellites().at(k)), true});
    testsupport::FakeClock clock;
    tracker::TrackingEngine engine(session, clock);
    engine.buildTrackingList();
    engine.prepareMainSatellite();
    MorvaneList list(session, engine);

    engine.tick();
    list.update();
    const std::vector<ListRow> first = list.rows();
    ASSERT_EQ(first.size(), 3u);
    for (std::size_t k = 0; k < first.size(); ++k) {
        const int satellite = engine.trackingList().entries[k].satellite;
        EXPECT_EQ(first[k].text.left(1), satellite == engine.mainSatellite() ? "*" : " ") << k;
        EXPECT_TRUE(first[k].text.contains(QString::fromStdString(session.elements.at(satellite).name).left(kNameRoom)))
            << first[k].text.toStdString();
    }

    const int damaged = engine.trackingList().entries[1].satellite;
    session.elements.at(damaged) = damagedSet(session.elements.at(damaged).name);
    clock.advanceSeconds(60);
    engine.tick();
    list.update();
    const std::vector<ListRow> &later = list.rows();
    ASSERT_EQ(later.size(), 3u);
    EXPECT_EQ(later[1].text, first[1].text);
    EXPECT_EQ(later[1].up, first[1].up);
    // The others moved on with the clock.
    EXPECT_NE(later[0].text, first[0].text);
    EXPECT_NE(later[2].text, first[2].text);
}

} // namespace
} // namespace velkora::morvane
