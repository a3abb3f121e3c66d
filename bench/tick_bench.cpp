// One tracking tick with twelve satellites of the sample elements: in steady
// state, and with every pass searched again (as after a tracking-memory reset).

#include "orbit/ElementFileReader.h"
#include "tracker/TrackingEngine.h"

#include <benchmark/benchmark.h>

using namespace velkora;

namespace {

struct SteppingClock : tracker::ClockSource {
    double now = 17345.2 + 28491;
    double localNow() const override { return now; }
};

struct TickSetup {
    tracker::TrackerSession session;
    SteppingClock clock;
    std::unique_ptr<tracker::TrackingEngine> engine;

    TickSetup()
    {
        orbit::ElementReadOptions options;
        orbit::readElementFile(VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt", session.elements,
                               options);
        session.station.latitude = 48.14;
        session.station.longitude = 11.58;
        session.station.altitude = "520";
        session.switches.sunLine.current = true;
        for (const std::string &name : session.elements.availableSatellites()) {
            if (session.selection.size() == 12)
                break;
            session.selection.push_back({QString::fromStdString(name), true});
        }
        engine = std::make_unique<tracker::TrackingEngine>(session, clock);
        engine->buildTrackingList();
        engine->prepareMainSatellite();
        engine->tick();
    }
};

void steadyTick(benchmark::State &state)
{
    TickSetup setup;
    for (auto _ : state) {
        setup.clock.now += 1.0 / 86400;
        setup.engine->tick();
    }
    state.counters["satellites"] = setup.engine->trackingList().size();
}
BENCHMARK(steadyTick)->Unit(benchmark::kMicrosecond);

void tickWithPassSearches(benchmark::State &state)
{
    TickSetup setup;
    for (auto _ : state) {
        setup.engine->resetTrackingMemory();
        setup.clock.now += 1.0 / 86400;
        setup.engine->tick();
    }
    state.counters["satellites"] = setup.engine->trackingList().size();
}
BENCHMARK(tickWithPassSearches)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
