#include "platform/speech/SoundDeviceSink.h"

#include <pcaudiolib/audio.h>

namespace velkora::platform::speech {

namespace {
// Any rate the output takes; the probe only asks whether it opens at all.
constexpr int kProbeRate = 22050;
} // namespace

SoundDeviceSink::SoundDeviceSink() : m_device(create_audio_device_object(nullptr, "Velkora", "Speech announcements")) {}

SoundDeviceSink::~SoundDeviceSink()
{
    if (m_device) {
        end(false);
        audio_object_destroy(m_device);
    }
}

bool SoundDeviceSink::open(int sampleRate, QString &why)
{
    if (!m_device) {
        why = "no sound output found";
        return false;
    }
    const int error = audio_object_open(m_device, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(sampleRate), 1);
    if (error != 0) {
        why = "the sound output cannot be opened (" + QString::fromLocal8Bit(audio_object_strerror(m_device, error)) + ")";
        return false;
    }
    m_open = true;
    return true;
}

bool SoundDeviceSink::usable(QString &why)
{
    if (!open(kProbeRate, why))
        return false;
    end(false);
    return true;
}

bool SoundDeviceSink::begin(const QString &, int sampleRate, QString &why)
{
    return open(sampleRate, why);
}

bool SoundDeviceSink::write(const std::int16_t *samples, std::size_t count)
{
    return m_open && audio_object_write(m_device, samples, count * sizeof(std::int16_t)) == 0;
}

void SoundDeviceSink::end(bool complete)
{
    if (!m_open)
        return;
    if (complete)
        audio_object_drain(m_device);
    else
        audio_object_flush(m_device);
    audio_object_close(m_device);
    m_open = false;
}

} // namespace velkora::platform::speech
