#pragma once
// Plays speech through the system's sound output (PulseAudio, PipeWire or
// ALSA, whichever answers first). The device is opened for each utterance and
// drained before the next, so one never cuts off another. Nothing is opened
// before something is to be said: a computer without sound stays quiet until
// then, and the sound library's own error printing is caught and becomes the
// reason the utterance was skipped.

#include "platform/speech/AudioSink.h"

struct audio_object;

namespace velkora::platform::speech {

class SoundDeviceSink : public AudioSink {
public:
    SoundDeviceSink() = default;
    ~SoundDeviceSink() override;
    SoundDeviceSink(const SoundDeviceSink &) = delete;
    SoundDeviceSink &operator=(const SoundDeviceSink &) = delete;

    // Always true: whether the output opens is known only when it is used.
    bool usable(QString &why) override;
    bool begin(const QString &text, int sampleRate, QString &why) override;
    bool write(const std::int16_t *samples, std::size_t count) override;
    void end(bool complete) override;

private:
    bool open(int sampleRate, QString &why);

    audio_object *m_device = nullptr;
    bool m_open = false;
};

} // namespace velkora::platform::speech
