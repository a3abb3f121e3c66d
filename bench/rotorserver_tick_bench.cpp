// The motion ticks of the hardware rotor servers on their simulated devices:
// a Zorbalt tick (two readings and the output switches on the simulated U3)
// against its 70 ms, and a Quindar tick with both axes moving (two A/D
// conversions with their real delays, default 30 ms each) against its 200 ms.

#include "platform/SettingsFile.h"
#include "platform/SimulatedRotorBox.h"
#include "platform/Waiter.h"
#include "platform/labjack/SimulatedU3.h"
#include "platform/portio/SimulatedKctCard.h"
#include "rotorservers/quindar/QuindarServer.h"
#include "rotorservers/zorbalt/ZorbaltServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace velkora;

namespace {

// Moves 70 ms a tick, so the simulated rotor turns as in a real run and no stall stops it.
struct TickClock : platform::ElapsedClock {
    qint64 ms = 0;
    qint64 elapsedMs() const override { return ms; }
};

struct SilentDialogs : platform::DialogService {
    platform::DialogAnswer show(platform::DialogKind, const QString &, platform::DialogButtons) override
    {
        return platform::DialogAnswer::Ok;
    }
};

void writeTrackerFiles(const QTemporaryDir &dir)
{
    platform::SettingsWriter(dir.filePath("Flip.SQF")).list({"-", "-"}).commit();
    platform::SettingsWriter(dir.filePath("SatIni.SQF"))
        .list({"520", "JN58SD", "11.58", "48.14", "0", "0", "2", "10", "N"})
        .commit();
    platform::SettingsWriter(dir.filePath("YaesuPar.SQF")).list({"$11", "$21", "57600", "FT-847"}).commit();
}

void ZorbaltTick(benchmark::State &state)
{
    QTemporaryDir dir;
    writeTrackerFiles(dir);
    rotorservers::zorbalt::Calibration{{62, 2048, 4034}, {62, 2048, 4034}}.write(dir.path());
    TickClock clock;
    platform::SimulatedRotorBox box({}, clock);
    platform::labjack::SimulatedU3 u3(box, false);
    SilentDialogs dialogs;
    rotorservers::zorbalt::ZorbaltServer server(u3, dialogs);
    server.readSettings(dir.path(), dir.path());
    server.open();
    bool outward = true;
    for (auto _ : state) {
        if (server.motion() == 0) {
            server.target(outward ? "300 080" : "010 001"); // back and forth, both axes moving
            outward = !outward;
        }
        clock.ms += rotorservers::zorbalt::kMotionTickMs;
        server.tick();
    }
    if (server.steeringDisabled())
        state.SkipWithError("the rotor stalled");
}
BENCHMARK(ZorbaltTick);

void QuindarTick(benchmark::State &state)
{
    QTemporaryDir dir;
    writeTrackerFiles(dir);
    platform::SettingsWriter(dir.filePath("KCTIni2.SQF"))
        .list({"Yaesu;", "$3E0;", "A;", "A;", "30;", "2;", "2;", "0;", "9600;", "N;", "8;", "1;", "9600;", "N;", "8;",
               "1;"})
        .commit();
    platform::SettingsWriter(dir.filePath("IcomAddresses.SQF")).list({"$60", "$60"}).commit();
    platform::SettingsWriter(dir.filePath("KCTBin.SQF")).list({"5", "250", "5", "250"}).commit();
    TickClock clock;
    platform::SimulatedRotorBox box({}, clock);
    platform::portio::SimulatedKctCard card(box);
    platform::SleepingWaiter waiter;
    SilentDialogs dialogs;
    rotorservers::quindar::QuindarServer server(card, waiter, dialogs);
    server.readSettings(dir.path(), dir.path());
    server.open();
    bool outward = true;
    for (auto _ : state) {
        if (server.motion() == 0) {
            server.target(outward ? "300 080" : "010 001");
            outward = !outward;
        }
        clock.ms += rotorservers::quindar::kMotionTickMs;
        server.tick();
    }
}
BENCHMARK(QuindarTick)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
