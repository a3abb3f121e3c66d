#include "trackerapp/ui/SwitchPanel.h"

#include "editions/EditionWindowSizes.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindowFonts.h"
#include "trackerapp/ui/StyleSheets.h"
#include "trackerapp/ui/SwitchLabel.h"

#include <QGridLayout>

#include <algorithm>

namespace velkora::trackerapp {

using map::MapSwitch;

// First row: the station's switches; second row: the map's.
SwitchPanel::SwitchPanel(TrackerApp &tracker, TrackerView &view, map::MapDisplay &mapDisplay,
                         std::function<QSize()> workArea, QWidget *parent)
    : QWidget(parent), m_tracker(tracker), m_view(view), m_mapDisplay(mapDisplay), m_workArea(std::move(workArea))
{
    setObjectName("panSwitches");
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(1);
    // Only the labels the edition has are made.
    const editions::Edition &edition = tracker.edition();
    int column = 0;
    int givingWay = 0; // the first labels, whose place the preview's factor takes
    for (StationSwitch which : kStationSwitches) {
        if (!edition.shows(which))
            continue;
        const QString name = stationSwitchLabel(which, tracker, tracker.clockModes()).name;
        SwitchLabel *label = which == StationSwitch::PreviewFactor ? addLabel(name, 0, 0, std::max(givingWay, 1))
                                                                   : addLabel(name, 0, column++);
        if (givesWayToPreviewFactor(which))
            ++givingWay;
        connect(label, &SwitchLabel::clicked, this, [this, which] {
            clickStationSwitch(which, m_tracker, m_tracker.clockModes(), m_view);
            // The pass times are part of the map's labels: redraw it as any map switch does.
            if (which == StationSwitch::PassTimes)
                m_mapDisplay.refresh();
            emit switched();
        });
        m_stationLabels.emplace_back(which, label);
    }
    column = 0;
    for (MapSwitch which : editions::kMapSwitches) {
        if (!edition.shows(which))
            continue;
        SwitchLabel *label = addLabel(map::mapSwitchLabel(which, tracker.session(), mapDisplay).name, 1, column++);
        connect(label, &SwitchLabel::clicked, this, [this, which] {
            const tracker::WindowSize before = m_tracker.session().switches.windowSize;
            map::clickMapSwitch(which, m_tracker.session(), m_mapDisplay, m_workArea());
            if (which == MapSwitch::WindowSize)
                limitWindowSize(before);
            if (which == MapSwitch::WindowSize)
                emit windowSizeChanged();
            emit switched();
        });
        if (which == MapSwitch::GroundTrack) {
            connect(label, &SwitchLabel::doubleClicked, this, [this] {
                m_mapDisplay.setGroundTrack(map::GroundTrackMode::Continuous);
                emit switched();
            });
        }
        m_mapLabels.emplace_back(which, label);
    }
    refresh();
}

// An edition with fewer sizes steps through its own and needs their screen widths.
void SwitchPanel::limitWindowSize(tracker::WindowSize before)
{
    const editions::Edition &edition = m_tracker.edition();
    tracker::TrackerSession &session = m_tracker.session();
    if (edition.windowSizeCount() >= 5)
        return;
    const int proposed = static_cast<int>(session.switches.windowSize);
    session.switches.windowSize = static_cast<tracker::WindowSize>(editions::nextOfferedWindowSize(
        edition, static_cast<int>(before), proposed, m_workArea().width(), session.dotsPerInch));
}

SwitchLabel *SwitchPanel::addLabel(const QString &name, int row, int column, int columnSpan)
{
    auto *label = new SwitchLabel(name, this);
    setLabelFont(label, kSmallestPoints);
    // The columns share the width the panel is given.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *grid = static_cast<QGridLayout *>(layout());
    grid->addWidget(label, row, column, 1, columnSpan);
    grid->setColumnStretch(column, 1);
    return label;
}

void SwitchPanel::setLabelFont(SwitchLabel *label, int points)
{
    label->setFont(fixedFont(points, m_tracker.session().dotsPerInch, true));
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance("G+") + 4); // wider captions widen their column
}

void SwitchPanel::setFontPoints(int points)
{
    for (const auto &entry : m_stationLabels)
        setLabelFont(entry.second, points);
    for (const auto &entry : m_mapLabels)
        setLabelFont(entry.second, points);
}

void SwitchPanel::refresh()
{
    const ClockModes &modes = m_tracker.clockModes();
    for (const auto &[which, label] : m_stationLabels) {
        label->showState(stationSwitchLabel(which, m_tracker, modes));
        label->setVisible(stationSwitchVisible(which, modes));
    }
    const bool yellowRotor = m_tracker.rotor().steering().labelColour() == rotor::RotorLabelColour::Yellow;
    setStyleSheetIfChanged(m_stationLabels.front().second, yellowRotor ? "background-color: yellow;" : QString());
    for (const auto &[which, label] : m_mapLabels)
        label->showState(map::mapSwitchLabel(which, m_tracker.session(), m_mapDisplay));
}

} // namespace velkora::trackerapp
