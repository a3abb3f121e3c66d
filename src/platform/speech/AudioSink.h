#pragma once
// Where synthesised speech goes: the sound output, a folder of WAV files, or a
// benchmark's probe. Used from the speech worker thread only, one utterance at
// a time: begin, write as the samples come, end.

#include <QString>

#include <cstddef>
#include <cstdint>

namespace velkora::platform::speech {

class AudioSink {
public:
    virtual ~AudioSink() = default;

    // Whether speech can go here at all; false says why (checked once, at start).
    virtual bool usable(QString &why) = 0;
    // One utterance starts (mono, 16-bit); false says why it must be skipped.
    virtual bool begin(const QString &text, int sampleRate, QString &why) = 0;
    // A block of samples; false stops the utterance.
    virtual bool write(const std::int16_t *samples, std::size_t count) = 0;
    // complete is false when the utterance was cut short (shutdown, a failed write).
    virtual void end(bool complete) = 0;
};

} // namespace velkora::platform::speech
