// A Morvane tick with twelve satellites of the sample elements: the engine's
// tick, the list's twelve lines computed and drawn; and the list's part alone.

#include "BenchSession.h"
#include "morvane/MorvaneList.h"
#include "morvane/ui/MorvaneListView.h"
#include "morvane/ui/MorvaneWindow.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

using namespace velkora;

namespace {

struct MorvaneSetup : bench::BenchSession {
    MorvaneSetup() : BenchSession([](tracker::StartSwitches &) {}) {}
    morvane::MorvaneList list{session, *engine};
    morvane::MorvaneListView view{96, morvane::MorvaneWindow::lineHeight(96), tracker::kLetters, nullptr};
    QImage picture{view.size(), QImage::Format_RGB32};

    void drawList()
    {
        list.update();
        view.showRows(list.rows());
        view.render(&picture);
    }
};

void morvaneTick(benchmark::State &state)
{
    MorvaneSetup setup;
    for (auto _ : state) {
        setup.clock.now += 1.0 / 86400;
        setup.engine->tick();
        setup.drawList();
    }
    state.counters["satellites"] = static_cast<double>(setup.list.rows().size());
}
BENCHMARK(morvaneTick)->Unit(benchmark::kMicrosecond);

void morvaneListOnly(benchmark::State &state)
{
    MorvaneSetup setup;
    for (auto _ : state) {
        setup.clock.now += 1.0 / 86400;
        setup.drawList();
    }
    state.counters["satellites"] = static_cast<double>(setup.list.rows().size());
}
BENCHMARK(morvaneListOnly)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
