#pragma once
// LocPos.SQF: the top and left of the Observer 2 window.

#include <QString>

namespace velkora::observer {

struct LocatorWindowPosition {
    int top = 0;
    int left = 0;

    static constexpr const char *kFileName = "LocPos.SQF";
    static LocatorWindowPosition read(const QString &dataFolder); // throws platform::SettingsError
    void write(const QString &dataFolder) const;                  // throws platform::SettingsError
};

} // namespace velkora::observer
