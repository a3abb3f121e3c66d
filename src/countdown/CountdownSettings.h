#pragma once
// CountDownPos.SQF: where the countdown window sits, whether it opens at
// start, its minimum elevation, its order and how it follows the main window.

#include <QString>

namespace velkora::countdown {

struct CountdownSettings {
    static constexpr const char *kFileName = "CountDownPos.SQF";
    static constexpr int kMaxElevation = 90;
    static constexpr int kMaxOffset = 10;

    int top = 100;              // 1 screen pixels
    int left = 100;             // 2
    bool openAtStart = false;   // 3
    int minimumElevation = 0;   // 4 whole degrees, 0..90
    bool sortByLetters = false; // 5 "+" ident letters, "-" AOS/LOS times
    bool attached = true;       // 6 follows the main window
    int offset = 0;             // 7 pixels, -10..10, for the attached position

    // Throws platform::SettingsError when the file is missing or a number is
    // unreadable; values outside the ranges of the controls are brought into them.
    static CountdownSettings read(const QString &dataFolder);
    void write(const QString &dataFolder) const;
};

} // namespace velkora::countdown
