// One tracking tick with twelve satellites of the sample elements: in steady
// state, and with every pass searched again (as after a tracking-memory reset).

#include "BenchSession.h"

#include <benchmark/benchmark.h>

using namespace velkora;

namespace {

struct TickSetup : bench::BenchSession {
    TickSetup() : BenchSession([](tracker::StartSwitches &) {}) {}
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
