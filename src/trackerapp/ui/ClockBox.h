#pragma once
// The clock box: date and time of the tracker's clock in a sunken frame,
// 85 x 38 pixels at 96 dots per inch, growing with the larger windows.

#include "tracker/TrackingEngine.h"

#include <QLabel>

namespace velkora::trackerapp {

class ClockBox : public QLabel {
public:
    ClockBox(int dotsPerInch, QWidget *parent);

    void setScale(double scale);
    void showTime(const tracker::TrackingView &view);

private:
    int m_dotsPerInch;
};

} // namespace velkora::trackerapp
