// Orbit propagator throughput on the delivered sample element sets:
// propagations per second for each model, model initialisations per second,
// and load-plus-propagate as the tracking cycle does it for every satellite.

#include "orbit/ElementFileReader.h"
#include "orbit/ElementTable.h"
#include "orbit/propagators/Propagator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace velkora::orbit;

std::vector<ElementSet> sampleSets(OrbitModel model, bool deepSpace)
{
    ElementTable table;
    ElementReadOptions options;
    options.model = model;
    readElementFile(VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt", table, options);
    std::vector<ElementSet> sets;
    for (int i = 1; i <= table.count(); ++i)
        if (table.at(i).deepSpace == deepSpace)
            sets.push_back(table.at(i));
    if (sets.empty())
        throw std::runtime_error("no sample element sets of this kind");
    return sets;
}

// A time two days after the newest epoch, like a tracker running on fresh elements.
double trackingTime(const std::vector<ElementSet> &sets)
{
    double newest = 0;
    for (const ElementSet &set : sets)
        newest = std::max(newest, set.epochJD);
    return newest + 2;
}

struct Kind {
    OrbitModel model;
    bool deepSpace;
};

// Propagation alone: each satellite initialised once, then stepped a minute at a time.
void propagate(benchmark::State &state, Kind kind)
{
    const auto sets = sampleSets(kind.model, kind.deepSpace);
    std::vector<Propagator> propagators(sets.size());
    for (size_t i = 0; i < sets.size(); ++i) {
        propagators[i].setModel(kind.model);
        propagators[i].load(sets[i]);
    }
    // Neither a division nor a modulus in the loop: they would be timed too.
    constexpr double kMinute = 1.0 / 1440;
    double time = trackingTime(sets);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(propagators[i].propagate(time));
        if (++i == propagators.size()) {
            i = 0;
            time += kMinute;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// Model initialisation alone.
template <class Model>
void initialise(benchmark::State &state, Kind kind)
{
    const auto sets = sampleSets(kind.model, kind.deepSpace);
    Model model;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.initialise(sets[i]));
        i = (i + 1) % sets.size();
    }
    state.SetItemsProcessed(state.iterations());
}

// What the tick does per satellite: load (forcing initialisation) and propagate.
void loadAndPropagate(benchmark::State &state, Kind kind)
{
    const auto sets = sampleSets(kind.model, kind.deepSpace);
    Propagator propagator;
    propagator.setModel(kind.model);
    const double now = trackingTime(sets);
    size_t i = 0;
    for (auto _ : state) {
        propagator.load(sets[i]);
        benchmark::DoNotOptimize(propagator.propagate(now));
        i = (i + 1) % sets.size();
    }
    state.SetItemsProcessed(state.iterations());
}

constexpr Kind kSgp4{OrbitModel::Sgp4Sdp4, false};
constexpr Kind kSdp4{OrbitModel::Sgp4Sdp4, true};
constexpr Kind kSgp8{OrbitModel::Sgp8Sdp8, false};
constexpr Kind kSdp8{OrbitModel::Sgp8Sdp8, true};

void registerBenchmarks()
{
    using Benchmark = void (*)(benchmark::State &, Kind);
    const struct {
        const char *name;
        Kind kind;
        Benchmark initialiseModel;
    } models[] = {{"Sgp4", kSgp4, initialise<Sgp4>},
                  {"Sdp4", kSdp4, initialise<Sdp4>},
                  {"Sgp8", kSgp8, initialise<Sgp8>},
                  {"Sdp8", kSdp8, initialise<Sdp8>}};
    const struct {
        const char *name;
        Benchmark run;  // empty: the model's own initialisation
    } measures[] = {{"propagate", propagate}, {"initialise", nullptr}, {"loadAndPropagate", loadAndPropagate}};
    for (const auto &measure : measures)
        for (const auto &model : models)
            benchmark::RegisterBenchmark((std::string(measure.name) + "/" + model.name).c_str(),
                                         measure.run ? measure.run : model.initialiseModel, model.kind);
}

} // namespace

int main(int argc, char **argv)
{
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
