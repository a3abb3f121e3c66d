// The speech layer with the real engine: how long speak() holds the tick
// (the hand-over), and how long from speak() to the first audio sample and to
// the last. The samples go to a probe instead of a sound device.

#include "platform/speech/TextToSpeech.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>

using namespace velkora;
using Clock = std::chrono::steady_clock;

namespace {

constexpr const char *kPhrase = "Satellite S O50 rising!";

// Notes when the first and the last samples of an utterance arrive.
class ProbeSink : public platform::speech::AudioSink {
public:
    bool usable(QString &) override { return true; }
    bool begin(const QString &, int, QString &) override
    {
        m_first = false;
        return true;
    }
    bool write(const std::int16_t *, std::size_t) override
    {
        if (!m_first) {
            firstSample = Clock::now();
            m_first = true;
        }
        return true;
    }
    void end(bool) override { lastSample = Clock::now(); }

    // Read by the benchmark after waitUntilIdle(), which orders them.
    Clock::time_point firstSample, lastSample;

private:
    bool m_first = false;
};

struct Speech {
    ProbeSink *probe = new ProbeSink;
    platform::speech::TextToSpeech speech{std::unique_ptr<platform::speech::AudioSink>(probe)};
};

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

void handOver(benchmark::State &state)
{
    Speech s;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(s.speech.speak(kPhrase));
        state.SetIterationTime(seconds(Clock::now() - start));
        s.speech.waitUntilIdle(60000);
    }
}
BENCHMARK(handOver)->UseManualTime()->Unit(benchmark::kMicrosecond);

// firstSample: to the first sample; else to the last (the whole phrase synthesised).
void speakTo(benchmark::State &state, bool firstSample)
{
    Speech s;
    for (auto _ : state) {
        const auto start = Clock::now();
        s.speech.speak(kPhrase);
        s.speech.waitUntilIdle(60000);
        state.SetIterationTime(seconds((firstSample ? s.probe->firstSample : s.probe->lastSample) - start));
    }
}
BENCHMARK_CAPTURE(speakTo, firstSample, true)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(speakTo, wholePhrase, false)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
