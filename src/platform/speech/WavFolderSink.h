#pragma once
// Renders each utterance into a folder instead of playing it: 0001.wav with
// its text in 0001.txt, then 0002, ... after the highest number already there.
// Lets tests and users without a sound device hear (or check) the voice.

#include "platform/speech/AudioSink.h"

#include <vector>

namespace velkora::platform::speech {

class WavFolderSink : public AudioSink {
public:
    // The variable naming the folder; set, it replaces the sound output.
    static constexpr const char *kEnvironmentVariable = "VELKORA_SPEECH_WAV";

    explicit WavFolderSink(QString folder);

    bool usable(QString &why) override;
    bool begin(const QString &text, int sampleRate, QString &why) override;
    bool write(const std::int16_t *samples, std::size_t count) override;
    void end(bool complete) override;

private:
    QString m_folder;
    int m_number = 0;
    QString m_text;
    int m_sampleRate = 0;
    std::vector<std::int16_t> m_samples;
};

// A mono 16-bit PCM WAV file, replaced atomically; false says why it failed.
bool writeWavFile(const QString &path, const std::vector<std::int16_t> &samples, int sampleRate, QString &why);

} // namespace velkora::platform::speech
