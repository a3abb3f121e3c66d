#pragma once
// Plays speech through the system's sound output (PulseAudio, PipeWire or
// ALSA, whichever answers first). The device is opened for each utterance and
// drained before the next, so one never cuts off another.

#include "platform/speech/AudioSink.h"

struct audio_object;

namespace velkora::platform::speech {

class SoundDeviceSink : public AudioSink {
public:
    SoundDeviceSink();
    ~SoundDeviceSink() override;
    SoundDeviceSink(const SoundDeviceSink &) = delete;
    SoundDeviceSink &operator=(const SoundDeviceSink &) = delete;

    // Opens and closes the output once, so a missing device is known at start.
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
