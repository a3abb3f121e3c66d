#pragma once
// The main window's fixed-pitch fonts ("Courier New", "Fixedsys").

#include <QFont>
#include <QFontDatabase>

namespace velkora::tracker {

inline QFont fixedFont(int points, bool bold = false)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({"Liberation Mono", "Courier New", font.family()});
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

} // namespace velkora::tracker
