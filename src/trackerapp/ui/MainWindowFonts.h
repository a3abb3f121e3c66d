#pragma once
// The main window's fixed-pitch fonts ("Courier New", "Fixedsys").

#include <QFont>
#include <QFontDatabase>

#include <algorithm>

namespace velkora::trackerapp {

// Sized in pixels for the dots per inch the window is laid out for, so its
// fixed sizes hold whatever the screen's font settings.
inline QFont fixedFont(int points, int dotsPerInch, bool bold = false)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({"Liberation Mono", "Courier New", font.family()});
    font.setPixelSize(std::max(1, (points * dotsPerInch + 36) / 72));
    font.setBold(bold);
    return font;
}

} // namespace velkora::trackerapp
