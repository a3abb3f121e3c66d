#pragma once
// Talk.SQF in the data folder: voice index, pitch, volume and rate, one
// integer a line.

#include <QString>

namespace velkora::speech {

struct TalkSettings {
    int voice = 0;
    int pitch = 0;
    int volume = 100;
    int rate = 0;

    static constexpr const char *kFileName = "Talk.SQF";

    // Throws platform::SettingsError when missing or unreadable.
    static TalkSettings read(const QString &dataFolder);
    // Replaces the file atomically; throws platform::SettingsError.
    void write(const QString &dataFolder) const;
};

} // namespace velkora::speech
