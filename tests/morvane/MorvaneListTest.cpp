// Morvane's list over a real tracking engine: its rows follow the engine's
// ticks, and a satellite the models can no longer compute keeps its name with
// "--" in its fields.

#include "morvane/MorvaneList.h"
#include "support/FakeClock.h"
#include "support/SampleElements.h"

#include <gtest/gtest.h>

namespace velkora::morvane {
namespace {

TEST(MorvaneList, RowsFollowTheTicksAndAnUncomputableSatelliteShowsDashes)
{
    // The station altitude is given as text, while the latitude and longitude are numbers.
    tracker::TrackerSession session;
    testsupport::readSampleElements(session.elements);
    session.station.latitude = 48.14;
    session.station.longitude = 11.58;
    session.station.altitude = "520";
    // The first three available satellites are selected, so the engine tracks three and the list
    // shows three rows.
    for (int k = 0; k < 3; ++k)
        session.selection.push_back({QString::fromStdString(session.elements.availableSatellites().at(k)), true});
    testsupport::FakeClock clock;
    tracker::TrackingEngine engine(session, clock);
    // The tracking list and the main satellite are set up before MorvaneList is built, and the
    // list reads both from the engine.
    engine.buildTrackingList();
    engine.prepareMainSatellite();
    MorvaneList list(session, engine);

    // rows() shows the state of the last update(), so each tick is followed by an update before
    // the rows are read.
    engine.tick();
    list.update();
    const std::vector<ListRow> first = list.rows();
    ASSERT_EQ(first.size(), 3u);
    for (std::size_t k = 0; k < first.size(); ++k) {
        // Row k belongs to the tracking list's entry k. Only the main satellite's row starts with
        // "*", and every row holds the name cut to kNameRoom characters.
        const int satellite = engine.trackingList().entries[k].satellite;
        EXPECT_EQ(first[k].text.left(1), satellite == engine.mainSatellite() ? "*" : " ") << k;
        EXPECT_TRUE(first[k].text.contains(QString::fromStdString(session.elements.at(satellite).name).left(kNameRoom)))
            << first[k].text.toStdString();
    }

    // The second entry's element set is replaced by one that cannot be computed but keeps the same
    // name.
    const int damaged = engine.trackingList().entries[1].satellite;
    session.elements.at(damaged) = testsupport::uncomputableSet(session.elements.at(damaged).name);
    clock.advanceSeconds(60);
    engine.tick();
    list.update();
    const std::vector<ListRow> &later = list.rows();
    ASSERT_EQ(later.size(), 3u);
    const QString name = QString::fromStdString(session.elements.at(damaged).name).left(kNameRoom);
    EXPECT_TRUE(later[1].text.startsWith(first[1].text.left(1) + name)) << later[1].text.toStdString();
    // After the mark and the name come eleven "--" fields, and the row is no longer marked as up.
    EXPECT_EQ(later[1].text.mid(1 + name.size()).split(' ', Qt::SkipEmptyParts),
              QStringList(11, "--"))
        << later[1].text.toStdString();
    EXPECT_FALSE(later[1].up);
    // The others moved on with the clock.
    EXPECT_NE(later[0].text, first[0].text);
    EXPECT_NE(later[2].text, first[2].text);
}

} // namespace
} // namespace velkora::morvane
