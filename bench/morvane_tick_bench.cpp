// A Morvane tick with twelve satellites of the sample elements: the engine's
// tick, the list's twelve lines made and drawn; and the list's part alone,
// with and without the drawing.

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
    MorvaneSetup() : BenchSession([](tracker::StartSwitches &) {}, editions::morvaneEdition()) {}
    morvane::MorvaneList list{session, *engine};
    morvane::MorvaneListView view{96, morvane::MorvaneWindow::lineHeight(96), tracker::kLetters, nullptr};
    QImage picture{view.size(), QImage::Format_RGB32};

    void showList(bool draw)
    {
        list.update();
        view.showRows(list.rows());
        if (draw)
            view.render(&picture);
    }
};

void morvaneTick(benchmark::State &state)
{
    MorvaneSetup setup;
    for (auto _ : state) {
        setup.clock.now += 1.0 / 86400;
        setup.engine->tick();
        setup.showList(true);
    }
    state.counters["satellites"] = static_cast<double>(setup.list.rows().size());
}
BENCHMARK(morvaneTick)->Unit(benchmark::kMicrosecond);

// Argument 1: the lines drawn as well.
void morvaneListOnly(benchmark::State &state)
{
    MorvaneSetup setup;
    const bool draw = state.range(0) != 0;
    for (auto _ : state) {
        setup.clock.now += 1.0 / 86400;
        setup.showList(draw);
    }
    state.counters["satellites"] = static_cast<double>(setup.list.rows().size());
}
BENCHMARK(morvaneListOnly)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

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
