#pragma once
// A tracking engine over the sample elements with a map display on top; the
// application object gives the map's texts their fonts.

#include "map/MapDisplay.h"
#include "tracker/EngineFixture.h"
#include "support/WithApplication.h"

#include <QApplication>

#include <memory>

namespace velkora::map::test {

class MapAppFixture : public testsupport::WithApplication<testsupport::EngineFixture> {
protected:
    std::unique_ptr<tracker::TrackingEngine> engine;
    std::unique_ptr<MapDisplay> display;
    MapDisplayHooks mapHooks;

    MapAppFixture() { clock.setTracker(17345.5); } // 2025-06-28 12:00, near the sample epochs

    // Builds the engine and the display its ticks and moments are drawn on.
    void start(const QString &mapFolder)
    {
        engine = makeEngine();
        display = std::make_unique<MapDisplay>(session, *engine, mapFolder, mapHooks);
    }

    // One tick, its map drawn as the tracker draws it.
    void tick()
    {
        const tracker::TickResult tick = engine->tick();
        if (tick.map == tracker::MapRedraw::Full)
            display->composeMap(*tick.main);
        else if (tick.map == tracker::MapRedraw::WithoutMain)
            display->composeMapWithoutMain();
        if (tick.overlaysDue)
            display->drawMapOverlays();
    }

    // A preview or MA moment drawn as the tracker draws it.
    void show(const tracker::MomentResult &moment)
    {
        ASSERT_TRUE(moment.main);
        display->composeMap(*moment.main);
        display->drawMapOverlays();
    }

};

} // namespace velkora::map::test
