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

    // Builds the engine with its map hooks feeding the display.
    void start(const QString &mapFolder)
    {
        hooks.composeMap = [this](const tracker::TrackState &s) { display->composeMap(s); };
        hooks.drawMapOverlays = [this] { display->drawMapOverlays(); };
        engine = makeEngine();
        display = std::make_unique<MapDisplay>(session, *engine, mapFolder, mapHooks);
    }

};

} // namespace velkora::map::test
