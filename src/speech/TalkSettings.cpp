/*
 * Reads and writes Talk.SQF through the shared settings reader and writer, four integers in a
 * fixed order.
 */
#include "speech/TalkSettings.h"

#include "platform/SettingsFile.h"

namespace velkora::speech {

TalkSettings TalkSettings::read(const QString &dataFolder)
{
    platform::SettingsReader r(dataFolder + kFileName);
    TalkSettings s;
    // read takes values in the same order that write stores them: voice, pitch, volume, rate.
    s.voice = r.integer();
    s.pitch = r.integer();
    s.volume = r.integer();
    s.rate = r.integer();
    return s;
}

void TalkSettings::write(const QString &dataFolder) const
{
    platform::SettingsWriter(dataFolder + kFileName).integer(voice).integer(pitch).integer(volume).integer(rate).commit();
}

} // namespace velkora::speech
