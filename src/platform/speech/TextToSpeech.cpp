/*
 * Ties the engine, an audio sink and the utterance queue together. The constructor decides
 * availability and starts the worker. speak() copies the text and the current settings into the
 * queue, and the worker pops each utterance, opens the sink, synthesises into it and closes it.
 * The destructor stops the worker before the members it uses are destroyed.
 */
#include "platform/speech/TextToSpeech.h"

#include "platform/speech/SoundDeviceSink.h"
#include "platform/speech/WavFolderSink.h"

#include <cstdio>

namespace velkora::platform::speech {

std::unique_ptr<AudioSink> TextToSpeech::defaultSink()
{
    // Any non-empty value of the variable sends speech to WAV files in that folder instead of the
    // sound output.
    const QString folder = qEnvironmentVariable(WavFolderSink::kEnvironmentVariable);
    if (!folder.isEmpty())
        return std::make_unique<WavFolderSink>(folder);
    return std::make_unique<SoundDeviceSink>();
}

TextToSpeech::TextToSpeech(std::unique_ptr<AudioSink> sink) : m_sink(std::move(sink))
{
    // The checks run in order and keep the first reason: engine, then voices, then sink; the
    // worker starts only when none applies, so an unavailable object has no thread.
    QString why;
    if (!m_engine.ready())
        m_unavailableReason = m_engine.error();
    else if (m_engine.voiceNames().isEmpty())
        m_unavailableReason = "the speech engine has no voice installed";
    else if (!m_sink->usable(why))
        m_unavailableReason = why;
    if (available())
        m_worker = std::thread([this] { run(); });
}

TextToSpeech::~TextToSpeech()
{
    // Set before close() so an utterance being synthesised stops at its next sample block instead
    // of playing to the end.
    m_stopping = true;
    m_queue.close();
    // Joined here, before members such as m_sink and m_engine are destroyed, since the worker uses
    // them.
    if (m_worker.joinable())
        m_worker.join();
}

int TextToSpeech::voiceCount() const
{
    // Zero while unavailable, so setVoice's range 0..−1 refuses every index.
    return available() ? static_cast<int>(m_engine.voiceNames().size()) : 0;
}

QString TextToSpeech::voiceName(int index) const
{
    return index >= 0 && index < voiceCount() ? m_engine.voiceNames().at(index) : QString();
}

namespace {
bool setWithin(int &target, int value, int low, int high)
{
    if (value < low || value > high)
        return false;
    target = value;
    return true;
}
} // namespace

bool TextToSpeech::setVoice(int index) { return setWithin(m_settings.voice, index, 0, voiceCount() - 1); }
bool TextToSpeech::setRate(int rate) { return setWithin(m_settings.rate, rate, kRateMin, kRateMax); }
bool TextToSpeech::setVolume(int volume) { return setWithin(m_settings.volume, volume, kVolumeMin, kVolumeMax); }
bool TextToSpeech::setPitch(int pitch) { return setWithin(m_settings.pitch, pitch, kPitchMin, kPitchMax); }

bool TextToSpeech::speak(const QString &text, QString *why)
{
    QString reason;
    // The settings are copied into the utterance now, so later changes leave queued texts as they
    // were; on success why is set to empty.
    if (!available())
        reason = "no speech output: " + m_unavailableReason;
    else if (!m_queue.push({text, m_settings}))
        reason = QString("the speech queue is full (%1 waiting)").arg(kQueueCapacity);
    if (why)
        *why = reason;
    return reason.isEmpty();
}

bool TextToSpeech::waitUntilIdle(int timeoutMs)
{
    // Unavailable speech never queues anything, so it counts as idle at once.
    return !available() || m_queue.waitUntilIdle(timeoutMs);
}

void TextToSpeech::run()
{
    while (const std::optional<Utterance> next = m_queue.pop()) {
        speakNow(*next);
        // Marks the utterance finished so waitUntilIdle can see the queue idle; pop() returns
        // nothing after close() and the loop ends.
        m_queue.done();
    }
}

void TextToSpeech::speakNow(const Utterance &utterance)
{
    QString why;
    if (!m_sink->begin(utterance.text, m_engine.sampleRate(), why)) {
        // A station without sound would otherwise report it at every rise.
        if (why != m_lastSkipReason)
            std::fprintf(stderr, "Speech skipped (%s): %s\n", qPrintable(why), qPrintable(utterance.text));
        // Remembered so one reason is printed once per run of skips; a successful begin clears it,
        // so a reason that comes back is printed again.
        m_lastSkipReason = why;
        return;
    }
    m_lastSkipReason.clear();
    // Becomes false when shutdown begins or the sink refuses a block; the callback's false then
    // makes synthesise stop and report it.
    bool written = true;
    const bool spoken = m_engine.synthesise(
        utterance.text, utterance.settings,
        [&](const std::int16_t *samples, std::size_t count) {
            written = !m_stopping && m_sink->write(samples, count);
            return written;
        },
        why);
    // The sink hears the utterance is complete only when the engine finished and every block was
    // taken.
    m_sink->end(spoken && written);
    if (!written)
        why = "the sound output stopped taking sound";
    // Failures during shutdown are expected and not printed.
    if (!spoken && !m_stopping)
        std::fprintf(stderr, "Speech failed (%s): %s\n", qPrintable(why), qPrintable(utterance.text));
}

} // namespace velkora::platform::speech
