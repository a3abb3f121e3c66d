#pragma once
// The speech layer: the voices, rate, volume and pitch in the speech dialog's
// scales, and speak(). speak() only queues the text and returns at once; one
// worker thread synthesises and plays the utterances one after another.
// Without an engine, a voice or a sound output it is "unavailable": no voices,
// nothing spoken, and unavailableReason() says why. Nothing here waits.

#include "platform/speech/AudioSink.h"
#include "platform/speech/EspeakEngine.h"
#include "platform/speech/UtteranceQueue.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>
#include <thread>

namespace velkora::platform::speech {

class TextToSpeech {
public:
    // Room for one announcement per tracked satellite and some to spare.
    static constexpr int kQueueCapacity = 16;

    // The sound output, or a WavFolderSink when VELKORA_SPEECH_WAV names a folder.
    static std::unique_ptr<AudioSink> defaultSink();

    explicit TextToSpeech(std::unique_ptr<AudioSink> sink = defaultSink());
    ~TextToSpeech();
    TextToSpeech(const TextToSpeech &) = delete;
    TextToSpeech &operator=(const TextToSpeech &) = delete;

    bool available() const { return m_unavailableReason.isEmpty(); }
    const QString &unavailableReason() const { return m_unavailableReason; }

    int voiceCount() const;
    QString voiceName(int index) const; // empty beyond the list

    // Each setter refuses (false) a value out of range or a voice beyond the
    // list, and then changes nothing. The values apply to what is spoken next.
    int voice() const { return m_settings.voice; }
    bool setVoice(int index);
    int rate() const { return m_settings.rate; }
    bool setRate(int rate);
    int volume() const { return m_settings.volume; }
    bool setVolume(int volume);
    int pitch() const { return m_settings.pitch; }
    bool setPitch(int pitch);

    // Queues text to be spoken as plain text; false (with why) when speech is
    // unavailable or the queue is full.
    bool speak(const QString &text, QString *why = nullptr);
    // For tests, benchmarks and tools: waits until everything queued is spoken.
    bool waitUntilIdle(int timeoutMs);

private:
    void run();
    void speakNow(const Utterance &utterance);

    std::unique_ptr<AudioSink> m_sink;
    EspeakEngine m_engine;
    QString m_unavailableReason;
    QString m_lastSkipReason; // the worker thread's own
    VoiceSettings m_settings;
    UtteranceQueue m_queue{kQueueCapacity};
    std::atomic<bool> m_stopping{false};
    std::thread m_worker;
};

} // namespace velkora::platform::speech
