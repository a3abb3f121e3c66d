/*
 * Plays utterances through pcaudiolib. The device object is created on first use and kept. It is
 * opened at each begin() with the utterance's sample rate, written block by block, and drained or
 * flushed and then closed at end(). ALSA's error printing is redirected into a mutex-guarded
 * string, so the text behind a failed open becomes part of the reason given back.
 */
#include "platform/speech/SoundDeviceSink.h"

#include <alsa/asoundlib.h>
#include <pcaudiolib/audio.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <utility>

namespace velkora::platform::speech {

namespace {

// Guards soundLibraryError, which the library's handler writes from whatever thread it reports on.
std::mutex soundLibraryErrorMutex;
QString soundLibraryError; // the last error the sound library reported

// Takes the sound library's error lines instead of letting it print them.
void keepSoundLibraryError(const char *, int, const char *, int, const char *format, ...)
{
    // vsnprintf cuts longer messages to 255 characters and always terminates the text.
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    const std::lock_guard lock(soundLibraryErrorMutex);
    soundLibraryError = QString::fromLocal8Bit(text);
}

QString takeSoundLibraryError()
{
    const std::lock_guard lock(soundLibraryErrorMutex);
    // Returns the last message and empties it, so each read sees only the errors raised since the
    // previous one.
    return std::exchange(soundLibraryError, QString());
}

} // namespace

SoundDeviceSink::~SoundDeviceSink()
{
    // An utterance still open is flushed and closed before the device object goes.
    if (m_device) {
        end(false);
        audio_object_destroy(m_device);
    }
}

bool SoundDeviceSink::open(int sampleRate, QString &why)
{
    if (!m_device) {
        static std::once_flag quietened;
        // The handler is installed once per process, before the first device object is created.
        std::call_once(quietened, [] { snd_lib_error_set_handler(keepSoundLibraryError); });
        m_device = create_audio_device_object(nullptr, "Velkora", "Speech announcements");
    }
    if (!m_device) {
        why = "no sound output found";
        return false;
    }
    // Discards any older message so the detail read below belongs to this open.
    takeSoundLibraryError();
    const int error = audio_object_open(m_device, AUDIO_OBJECT_FORMAT_S16LE, static_cast<uint32_t>(sampleRate), 1);
    if (error != 0) {
        const QString detail = takeSoundLibraryError();
        why = "the sound output cannot be opened (" + QString::fromLocal8Bit(audio_object_strerror(m_device, error))
              + (detail.isEmpty() ? QString() : ": " + detail) + ")";
        return false;
    }
    m_open = true;
    return true;
}

bool SoundDeviceSink::usable(QString &)
{
    return true;
}

bool SoundDeviceSink::begin(const QString &, int sampleRate, QString &why)
{
    return open(sampleRate, why);
}

bool SoundDeviceSink::write(const std::int16_t *samples, std::size_t count)
{
    // count is in samples while the device takes bytes, two per sample; fails when no utterance is
    // open.
    return m_open && audio_object_write(m_device, samples, count * sizeof(std::int16_t)) == 0;
}

void SoundDeviceSink::end(bool complete)
{
    if (!m_open)
        return;
    // A finished utterance waits until it has played, so the next one cannot cut it off; a
    // cut-short one discards what is left.
    if (complete)
        audio_object_drain(m_device);
    else
        audio_object_flush(m_device);
    audio_object_close(m_device);
    m_open = false;
}

} // namespace velkora::platform::speech
