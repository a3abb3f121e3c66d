#pragma once
// Setting a style sheet polishes the widget and its children again and
// repaints them, even when the sheet is the one it has: what the tick shows
// again unchanged must cost nothing.

#include <QString>
#include <QWidget>

namespace velkora::trackerapp {

inline void setStyleSheetIfChanged(QWidget *widget, const QString &sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// A satellite's letter and line: white while it is above the horizon, silver below.
inline QString horizonColour(bool above)
{
    return above ? "#FFFFFF" : "#C0C0C0";
}

} // namespace velkora::trackerapp
