#pragma once
// libespeak-ng, started for synchronous synthesis into a callback. The library
// keeps its state per process, so one engine exists at a time (a second one
// stays not ready); after start-up it is used from one thread only (the speech
// worker). A start that failed is tried again by the next engine.

#include "platform/speech/SpeechScales.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <functional>

namespace velkora::platform::speech {

class EspeakEngine {
public:
    // Receives each block of samples; returning false stops the synthesis.
    using SampleOutput = std::function<bool(const std::int16_t *samples, std::size_t count)>;

    // Starts the library from its data folder (ESPEAK_DATA_PATH, when set, names
    // another); on failure error() says why and the engine has no voices.
    EspeakEngine();
    ~EspeakEngine();
    EspeakEngine(const EspeakEngine &) = delete;
    EspeakEngine &operator=(const EspeakEngine &) = delete;

    bool ready() const { return m_ready; }
    const QString &error() const { return m_error; }
    int sampleRate() const { return m_sampleRate; }
    // The default English voice first, then the other English ones, then the
    // rest in the library's order; voices that need MBROLA are left out.
    const QStringList &voiceNames() const { return m_voiceNames; }

    // Speaks text as plain text (no markup, no phoneme codes). False when the
    // voice cannot be loaded, the library fails, or out stopped it.
    bool synthesise(const QString &text, const VoiceSettings &settings, const SampleOutput &out, QString &why);

private:
    bool start();
    void listVoices();
    bool apply(const VoiceSettings &settings, QString &why);

    bool m_ready = false;
    bool m_owner = false; // this object holds the process's library instance
    QString m_error;
    int m_sampleRate = 0;
    QStringList m_voiceNames;
    int m_loadedVoice = -1;
};

} // namespace velkora::platform::speech
