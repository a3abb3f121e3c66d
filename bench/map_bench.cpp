// The map's full composition at the largest map (W3 in zoom 2, 1920 x 960):
// footprint and compositing, then the overlays with eleven further satellites
// (footprints, arrows, labels), the sun line and the ground track. Also the
// composition alone, and the same at W1.

#include "map/MapDisplay.h"
#include "orbit/ElementFileReader.h"
#include "platform/UserFolders.h"
#include "tracker/TrackingEngine.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace velkora;

namespace {

struct FixedClock : tracker::ClockSource {
    double now = 17345.2 + 28491;
    double localNow() const override { return now; }
};

struct MapSetup {
    tracker::TrackerSession session;
    FixedClock clock;
    std::unique_ptr<tracker::TrackingEngine> engine;
    std::unique_ptr<map::MapDisplay> display;

    MapSetup(tracker::WindowSize size, bool zoom2)
    {
        orbit::ElementReadOptions options;
        orbit::readElementFile(VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt", session.elements,
                               options);
        session.station.latitude = 48.14;
        session.station.longitude = 11.58;
        session.station.altitude = "520";
        session.switches.windowSize = size;
        session.switches.zoom2.current = zoom2;
        session.switches.sunLine.current = true;
        session.switches.directionArrows.current = true;
        session.switches.multipleSatellites.current = true;
        session.switches.groundTrack = true;
        for (const std::string &name : session.elements.availableSatellites()) {
            if (session.selection.size() == 12)
                break;
            session.selection.push_back({QString::fromStdString(name), true});
        }
        engine = std::make_unique<tracker::TrackingEngine>(session, clock);
        engine->buildTrackingList();
        engine->prepareMainSatellite();
        engine->tick(); // pass data for every satellite
        display = std::make_unique<map::MapDisplay>(session, *engine, platform::deliveredDataFolder());
    }
};

void fullComposition(benchmark::State &state, tracker::WindowSize size, bool zoom2)
{
    MapSetup setup(size, zoom2);
    for (auto _ : state) {
        setup.display->composeMap(setup.engine->mainState());
        setup.display->drawMapOverlays();
    }
    state.counters["width"] = setup.display->frame().width();
    state.counters["satellites"] = setup.engine->trackingList().size();
}
BENCHMARK_CAPTURE(fullComposition, W3_zoom2, tracker::WindowSize::W3, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(fullComposition, W1, tracker::WindowSize::W1, false)->Unit(benchmark::kMillisecond);

void composeBaseOnly(benchmark::State &state)
{
    MapSetup setup(tracker::WindowSize::W3, true);
    for (auto _ : state)
        setup.display->composeMap(setup.engine->mainState());
}
BENCHMARK(composeBaseOnly)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Text on the map needs fonts, and so an application; no screen is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
