#pragma once
// The map window's top right corner: the clock box, and above it whether the
// main satellite is in sunlight (shown while the map can tell).

#include "map/MapDisplay.h"
#include "tracker/TrackingEngine.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace velkora::trackerapp {

class ClockBox;

class ClockColumn : public QWidget {
public:
    ClockColumn(int dotsPerInch, QWidget *parent);

    // The larger windows scale the box; the sunlight label is as wide and holds its longest text.
    void setScale(double scale);
    void showClock(const tracker::TrackingView &view, const std::optional<map::Illumination> &illumination);

private:
    int m_dotsPerInch;
    QLabel *m_illumination;
    ClockBox *m_clock;
};

} // namespace velkora::trackerapp
