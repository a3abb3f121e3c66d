// One tracking tick with twelve satellites of the sample elements: in steady
// state, and with every pass searched again (as after a tracking-memory reset).
// Each for the tracker and for VelkoraISS, whose edition computes every orbit
// with SGP4/SDP4, with the start switch for SGP8/SDP8 off and on.

#include "BenchSession.h"

#include <benchmark/benchmark.h>

#include <array>

using namespace velkora;

namespace {

const std::array<const editions::Edition *, 2> kEditions = {&editions::trackerEdition(),
                                                           &editions::velkoraIssEdition()};

// Arguments: the edition (index into kEditions) and the SGP8/SDP8 start switch.
struct TickSetup : bench::BenchSession {
    explicit TickSetup(const benchmark::State &state)
        : BenchSession([&state](tracker::StartSwitches &switches) { switches.sgp8 = state.range(1) != 0; },
                       *kEditions.at(state.range(0)))
    {
    }
};

void report(benchmark::State &state, const TickSetup &setup)
{
    state.SetLabel(setup.session.edition->programName.toStdString() + ", " +
                   (setup.session.orbitModel() == orbit::OrbitModel::Sgp8Sdp8 ? "SGP8" : "SGP4"));
    state.counters["satellites"] = setup.engine->trackingList().size();
}

void steadyTick(benchmark::State &state)
{
    TickSetup setup(state);
    for (auto _ : state) {
        setup.clock.now += 1.0 / 86400;
        setup.engine->tick();
    }
    report(state, setup);
}

void tickWithPassSearches(benchmark::State &state)
{
    TickSetup setup(state);
    for (auto _ : state) {
        setup.engine->resetTrackingMemory();
        setup.clock.now += 1.0 / 86400;
        setup.engine->tick();
    }
    report(state, setup);
}

void editionCases(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"edition", "sgp8"})->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(steadyTick)->Apply(editionCases);
BENCHMARK(tickWithPassSearches)->Apply(editionCases);

} // namespace

BENCHMARK_MAIN();
