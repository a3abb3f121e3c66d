// The map's full composition at the largest map (W3 in zoom 2, 1920 x 960):
// footprint and compositing, then the overlays with eleven further satellites
// (footprints, arrows, labels), the sun line and the ground track. Also the
// composition alone, and the same at W1.

#include "BenchSession.h"
#include "map/MapDisplay.h"
#include "platform/UserFolders.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace velkora;

namespace {

struct MapSetup : bench::BenchSession {
    std::unique_ptr<map::MapDisplay> display;

    MapSetup(tracker::WindowSize size, bool zoom2)
        : BenchSession([&](tracker::StartSwitches &s) {
              s.windowSize = size;
              s.zoom2.current = zoom2;
              s.directionArrows.current = true;
              s.multipleSatellites.current = true;
              s.groundTrack = true;
          })
    {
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
