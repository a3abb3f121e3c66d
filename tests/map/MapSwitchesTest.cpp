/*
 * Clicks the map switches through mapSwitchLabel and clickMapSwitch on a display started on a
 * folder with no pictures. It checks each switch's caption sequence and how window size and zoom
 * interact. Captions are recorded before each click, so the first entry shows the state at start.
 */
#include "MapAppFixture.h"

#include "map/MapSwitches.h"

namespace velkora::map::test {
namespace {

class MapSwitchesTest : public MapAppFixture {
protected:
    MapSwitchesTest()
    {
        select({"ISS (ZARYA)"});
        start(VELKORA_BINARY_DIR "/no-maps-here");
    }

    QString caption(MapSwitch which) { return mapSwitchLabel(which, session, *display).caption; }
    QStringList clicks(MapSwitch which, int n, QSize workArea = {1280, 800})
    {
        QStringList seen;
        for (int i = 0; i < n; ++i) {
            seen << caption(which);
            clickMapSwitch(which, session, *display, workArea);
        }
        return seen;
    }
};

TEST_F(MapSwitchesTest, LabelsCycleTheirCaptions)
{
    EXPECT_EQ(clicks(MapSwitch::Multiple, 3).join(" "), "M- M+ M-");
    EXPECT_EQ(clicks(MapSwitch::Sun, 2).join(" "), "S- S+");
    EXPECT_EQ(clicks(MapSwitch::Arrows, 2).join(" "), "D- D+");
    EXPECT_EQ(clicks(MapSwitch::MapKind, 3).join(" "), "Pl BM Pl");
    EXPECT_EQ(clicks(MapSwitch::GroundTrack, 4).join(" "), "G- Gt G+ G-");
    EXPECT_EQ(clicks(MapSwitch::Zoom, 3).join(" "), "Z1 Z2 Z1");
    EXPECT_EQ(mapSwitchLabel(MapSwitch::Zoom, session, *display).hint, "Change zoom factor");
}

TEST_F(MapSwitchesTest, WindowSizeStepsAndLargeSizesHaveNoZoom)
{
    session.switches.zoom2.current = true;
    display->selectMapSet();
    EXPECT_EQ(display->frame().size, QSize(1200, 600));
    EXPECT_FALSE(mapSwitchLabel(MapSwitch::Globe, session, *display).enabled); // no globe in W1
    // Five clicks: W4 turns zoom off, and the fifth click leaves the display in W2, unzoomed at
    // 750 x 375.
    EXPECT_EQ(clicks(MapSwitch::WindowSize, 5).join(" "), "W1 W2 W3 W4 W1");
    EXPECT_FALSE(session.switches.zoom2.current); // W4 switched zoom off
    EXPECT_EQ(display->frame().size, QSize(750, 375)); // now in W2, unzoomed

    clicks(MapSwitch::WindowSize, 2); // W2 to W4
    EXPECT_EQ(caption(MapSwitch::WindowSize), "W4");
    // In W4 the zoom switch is disabled; clicking it keeps Z1 and the 1200 x 600 view.
    EXPECT_FALSE(mapSwitchLabel(MapSwitch::Zoom, session, *display).enabled);
    clickMapSwitch(MapSwitch::Zoom, session, *display, {1280, 800});
    EXPECT_EQ(caption(MapSwitch::Zoom), "Z1");
    EXPECT_EQ(display->view().size(), QSize(1200, 600));
}

} // namespace
} // namespace velkora::map::test
