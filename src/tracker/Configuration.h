#pragma once
// The four independent configurations and Config.SQF, which names the active one.

#include <QString>

namespace velkora::tracker {

struct Configuration {
    int index = 0; // 0..3
    // Why Config.SQF was not followed (it names another folder, or cannot be
    // read); empty when it was, or when there is none.
    QString problem;

    // "/Velkora/", "/Velkora/CfgII/", "/Velkora/CfgIII/", "/Velkora/CfgIV/".
    QString subPath() const;
    // "I ", "II ", "III ", "IV ".
    QString romanNumeral() const;

    static constexpr int kCount = 4;
    static QString subPathOf(int index);

    // Reads Config.SQF from the settings root. A missing or unreadable file, or
    // one naming a folder that is not one of the four, gives configuration 1
    // (the sub-path must never lead outside the tracker's own folders), and
    // but for a missing file the problem says so.
    static Configuration read(const QString &settingsRoot);
    // Writes Config.SQF (sub-path and index); throws platform::SettingsError.
    void write(const QString &settingsRoot) const;
};

} // namespace velkora::tracker
