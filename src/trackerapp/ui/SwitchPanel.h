#pragma once
// The two rows of switch labels at the top left of the main window.

#include "map/MapSwitches.h"
#include "trackerapp/StationSwitches.h"

#include <QWidget>

#include <array>

#include <functional>
#include <utility>
#include <vector>

class QBoxLayout;

namespace velkora::trackerapp {

class SwitchLabel;

class SwitchPanel : public QWidget {
    Q_OBJECT
public:
    // view: the window the panel is part of, which shows what a switch changes.
    SwitchPanel(TrackerApp &tracker, TrackerView &view, map::MapDisplay &mapDisplay, std::function<QSize()> workArea,
                QWidget *parent);

    // Captions, hints, enabled and visible states from the current switches.
    void refresh();
    // The larger windows have room for larger captions.
    void setFontPoints(int points);
    static constexpr int kSmallestPoints = 8; // fits W1

signals:
    void switched();
    void windowSizeChanged();

private:
    SwitchLabel *addLabel(const QString &name, int row);
    void limitWindowSize(tracker::WindowSize before);
    void setLabelFont(SwitchLabel *label, int points);

    TrackerApp &m_tracker;
    TrackerView &m_view;
    map::MapDisplay &m_mapDisplay;
    std::function<QSize()> m_workArea;
    std::array<QBoxLayout *, 2> m_rows{}; // the station's switches, the map's
    std::vector<std::pair<StationSwitch, SwitchLabel *>> m_stationLabels;
    std::vector<std::pair<map::MapSwitch, SwitchLabel *>> m_mapLabels;
};

} // namespace velkora::trackerapp
