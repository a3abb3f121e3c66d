/*
 * Keeps the speech dialog's control positions in m_controls and passes each change straight to the
 * TextToSpeech engine. Each setter records a position only when the engine accepts the value.
 * loadSettings feeds Talk.SQF through the same setters via apply, and save writes back what the
 * engine reports. The announcement switch lives in the shared TrackerSession, so the tick and the
 * dialog see the same flag. test and announceRise run the spoken text through riseText.
 */
#include "speech/Talk.h"

#include "platform/DialogService.h"
#include "platform/SettingsFile.h"
#include "speech/RiseText.h"
#include "speech/TalkSettings.h"

#include <cstdio>

namespace velkora::speech {

Talk::Talk(platform::speech::TextToSpeech &speech, platform::DialogService &dialogs, tracker::TrackerSession &session,
           MainSatelliteName mainSatelliteName)
    : m_speech(speech), m_dialogs(dialogs), m_session(session), m_mainSatelliteName(std::move(mainSatelliteName))
{
}

QStringList Talk::voices() const
{
    QStringList names;
    for (int i = 0; i < m_speech.voiceCount(); ++i)
        names << m_speech.voiceName(i);
    return names;
}

void Talk::chooseVoice(int index)
{
    // A refused index leaves the old position, so the dialog's next refresh moves the control back
    // to it.
    if (m_speech.setVoice(index))
        m_controls.voice = index;
}

void Talk::setRate(int rate)
{
    if (m_speech.setRate(rate))
        m_controls.rate = rate;
}

void Talk::setVolume(int volume)
{
    if (m_speech.setVolume(volume))
        m_controls.volume = volume;
}

void Talk::setPitch(int pitch)
{
    if (m_speech.setPitch(pitch))
        m_controls.pitch = pitch;
}

void Talk::apply(const platform::speech::VoiceSettings &settings)
{
    chooseVoice(settings.voice);
    setRate(settings.rate);
    setVolume(settings.volume);
    setPitch(settings.pitch);
}

bool Talk::announcementsOn() const { return m_session.switches.voiceAnnouncements.current; }

void Talk::setAnnouncementsOn(bool on) { m_session.switches.voiceAnnouncements.current = on; }

void Talk::loadSettings()
{
    TalkSettings stored;
    try {
        // If read throws, the assignment never happens and the struct's defaults stay: voice 0,
        // pitch 0, volume 100, rate 0.
        stored = TalkSettings::read(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &) {
        // Tracking is already under way: say so and speak with the defaults.
        m_dialogs.error(kLoadError);
    }
    // The four values go through the public setters, so a value the engine refuses is dropped one
    // field at a time, not as a whole.
    apply({stored.voice, stored.rate, stored.volume, stored.pitch});
}

void Talk::announceRise(const QString &name)
{
    // The scroll bars' positions, whatever a load left in the engine.
    m_speech.setVolume(m_controls.volume);
    // The return values are ignored here; a refusal keeps whatever the engine already holds.
    m_speech.setRate(m_controls.rate);
    m_speech.setPitch(m_controls.pitch);
    const QString text = riseText(name);
    QString why;
    // A failed utterance never reaches a dialog; the reason and the text go only to stderr.
    if (!m_speech.speak(text, &why))
        std::fprintf(stderr, "Announcement skipped (%s): %s\n", qPrintable(why), qPrintable(text));
}

void Talk::test()
{
    if (!announcementsOn()) {
        m_dialogs.inform(kActivateHint);
        return;
    }
    if (!m_speech.available()) {
        m_dialogs.warn("No speech output is available: " + m_speech.unavailableReason() + ".");
        return;
    }
    // With no main satellite, Test stays silent and shows nothing.
    if (const std::optional<QString> name = m_mainSatelliteName())
        announceRise(*name);
}

void Talk::save()
{
    TalkSettings s;
    // The values come from the engine's getters, not from m_controls.
    s.voice = m_speech.voice();
    s.pitch = m_speech.pitch();
    s.volume = m_speech.volume();
    s.rate = m_speech.rate();
    try {
        s.write(m_session.folders.dataFolder);
    } catch (const platform::SettingsError &e) {
        // A failed write only shows the exception's text; the engine and the controls are left as
        // they were.
        m_dialogs.error(QString::fromStdString(e.what()));
    }
}

} // namespace velkora::speech
