/*
 * Shows the tracker's date and time in a framed label whose font and fixed size follow the dots
 * per inch and the window's scale.
 */
#include "trackerapp/ui/ClockBox.h"

#include "trackerapp/ui/MainWindowFonts.h"

#include <cmath>

namespace velkora::trackerapp {

ClockBox::ClockBox(int dotsPerInch, QWidget *parent) : QLabel(parent), m_dotsPerInch(dotsPerInch)
{
    setObjectName("ClockBox");
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setScale(1);
}

void ClockBox::setScale(double scale)
{
    setFont(fixedFont(static_cast<int>(std::lround(9 * scale)), m_dotsPerInch));
    // At 96 dpi and scale 1.5 the box is 128 x 57, since 85 x 1.5 = 127.5 rounds up.
    setFixedSize(QSize(85, 38) * m_dotsPerInch / 96 * scale);
}

void ClockBox::showTime(const tracker::TrackingView &view)
{
    setText(" " + view.date + "\n " + view.time);
}

} // namespace velkora::trackerapp
