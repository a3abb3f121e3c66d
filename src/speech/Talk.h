#pragma once
// The speech dialog's model and the rise announcement. Holds the positions of
// the dialog's controls (voice, rate, volume, pitch), applies every change to
// the speech layer at once, and keeps the running announcement switch, which
// starts from SatStart.SQF but is never stored by this dialog.

#include "platform/speech/TextToSpeech.h"
#include "tracker/TrackerSession.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace velkora::platform {
class DialogService;
}

namespace velkora::speech {

inline constexpr const char *kActivateHint = "Activate the checkbox \"AOS Announcement\"!";
inline constexpr const char *kLoadError = "Error while loading file Talk.SQF!";

class Talk {
public:
    // The main satellite's name, or nothing when there is none.
    using MainSatelliteName = std::function<std::optional<QString>()>;

    Talk(platform::speech::TextToSpeech &speech, platform::DialogService &dialogs, tracker::TrackerSession &session,
         MainSatelliteName mainSatelliteName);

    QStringList voices() const;
    platform::speech::TextToSpeech &output() { return m_speech; }
    // The controls' positions.
    int voice() const { return m_controls.voice; }
    int rate() const { return m_controls.rate; }
    int volume() const { return m_controls.volume; }
    int pitch() const { return m_controls.pitch; }
    // The user moved a control: it takes the position and the engine the value.
    void chooseVoice(int index);
    void setRate(int rate);
    void setVolume(int volume);
    void setPitch(int pitch);

    // The running switch ("AOS Announcement"); SatStart.SQF keeps its start value.
    bool announcementsOn() const;
    void setAnnouncementsOn(bool on);

    // First tick: Talk.SQF to the engine and the controls. A value the engine
    // refuses leaves its control where it was; a missing or unreadable file is
    // reported and the defaults are used.
    void loadSettings();
    // The tick saw the satellite rise (the tick checks the switch and the rest).
    void announceRise(const QString &name);
    // "Test": the hint while the switch is off, else the main satellite's rise.
    void test();
    // "Save": what the engine holds, into Talk.SQF.
    void save();

private:
    void apply(const platform::speech::VoiceSettings &settings);

    platform::speech::TextToSpeech &m_speech;
    platform::DialogService &m_dialogs;
    tracker::TrackerSession &m_session;
    MainSatelliteName m_mainSatelliteName;
    platform::speech::VoiceSettings m_controls;
};

} // namespace velkora::speech
