// An element download of a 20 MB body from a local HTTP server: the time to
// store it, how much the process's memory grows while the body streams
// through, and the largest delay of a tick timer running beside it (every
// 10 ms, finer than the tracker's fastest tick, so a short transfer is sampled).

#include "catalogue/download/ElementDownload.h"
#include "support/LocalHttpServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <benchmark/benchmark.h>

using namespace velkora;

namespace {

constexpr qint64 kBodyBytes = 20 * 1024 * 1024;
constexpr int kTickMs = 10;

// The resident set of this process in bytes.
qint64 residentBytes()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

void download20MB(benchmark::State &state)
{
    int argc = 1;
    char name[] = "keps_download_bench";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    testsupport::LocalHttpServer server;
    const QByteArray elements = "ISS (ZARYA)\r\n"
                                "1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  9994\r\n"
                                "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861\r\n";
    server.route("/big.txt", {"200 OK", elements, {}, testsupport::HttpRoute::Ending::Whole, kBodyBytes});
    QTemporaryDir dir;

    qint64 growth = 0;
    qint64 worstTickDelay = 0;
    bool allStored = true;
    for (auto _ : state) {
        catalogue::ElementDownload download(dir.path() + "/");
        const qint64 baseline = residentBytes();
        qint64 peak = baseline;
        QObject::connect(&download, &catalogue::ElementDownload::progress, [&] { peak = std::max(peak, residentBytes()); });

        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        QElapsedTimer sinceTick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            worstTickDelay = std::max(worstTickDelay, sinceTick.restart() - kTickMs);
        });

        QEventLoop loop;
        QObject::connect(&download, &catalogue::ElementDownload::finished, [&](const catalogue::DownloadResult &r) {
            allStored = allStored && r.outcome == catalogue::DownloadResult::Outcome::Stored;
            loop.quit();
        });
        sinceTick.start();
        tick.start(kTickMs);
        download.start(server.url("/big.txt"));
        loop.exec();
        growth = std::max(growth, peak - baseline);
    }
    if (!allStored || QFileInfo(dir.path() + "/Kepler/big.txt").size() != kBodyBytes)
        state.SkipWithError("the body was not stored whole");
    state.counters["body_MB"] = double(kBodyBytes) / (1 << 20);
    state.counters["memory_growth_MB"] = double(growth) / (1 << 20);
    state.counters["max_tick_delay_ms"] = double(worstTickDelay);
}
BENCHMARK(download20MB)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
