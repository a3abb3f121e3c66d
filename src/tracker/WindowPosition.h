#pragma once
// SatPos.SQF: the main window's top and left, and two values kept as they are.

#include <QString>

namespace velkora::tracker {

struct WindowPosition {
    int top = 0;
    int left = 0;
    int kept1 = 0;
    int kept2 = 0;

    static constexpr const char *kFileName = "SatPos.SQF";
    static WindowPosition read(const QString &dataFolder); // throws platform::SettingsError
    void write(const QString &dataFolder) const;
    // The same layout in a file of another name (an edition's own position file).
    static WindowPosition readFile(const QString &path); // throws platform::SettingsError
    void writeFile(const QString &path) const;
};

} // namespace velkora::tracker
