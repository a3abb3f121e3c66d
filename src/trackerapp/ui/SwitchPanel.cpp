#include "trackerapp/ui/SwitchPanel.h"

#include "editions/EditionWindowSizes.h"
#include "trackerapp/TrackerApp.h"
#include "trackerapp/ui/MainWindowFonts.h"
#include "trackerapp/ui/StyleSheets.h"
#include "trackerapp/ui/SwitchLabel.h"

#include <QBoxLayout>

#include <algorithm>

namespace velkora::trackerapp {

using map::MapSwitch;

// First row: the station's switches; second row: the map's.
SwitchPanel::SwitchPanel(TrackerApp &tracker, TrackerView &view, map::MapDisplay &mapDisplay,
                         std::function<QSize()> workArea, QWidget *parent)
    : QWidget(parent), m_tracker(tracker), m_view(view), m_mapDisplay(mapDisplay), m_workArea(std::move(workArea))
{
    setObjectName("panSwitches");
    auto *rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(1);
    // Each row shares the panel's whole width among its own labels, so a row
    // with fewer labels leaves no hole at its end.
    for (QBoxLayout *&row : m_rows) {
        row = new QHBoxLayout;
        row->setSpacing(1);
        rows->addLayout(row);
    }
    // Only the labels the edition has are made.
    const editions::Edition &edition = tracker.edition();
    int givingWay = 0; // the first labels, whose place the preview's factor takes
    SwitchLabel *previewFactor = nullptr;
    for (StationSwitch which : kStationSwitches) {
        if (!edition.shows(which))
            continue;
        const QString name = stationSwitchLabel(which, tracker, tracker.clockModes()).name;
        SwitchLabel *label = addLabel(name, 0);
        if (which == StationSwitch::PreviewFactor)
            previewFactor = label;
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
    // The factor stands where the labels it replaces stand, as wide as they are.
    if (previewFactor) {
        m_rows[0]->removeWidget(previewFactor);
        m_rows[0]->insertWidget(0, previewFactor, std::max(givingWay, 1));
    }
    for (MapSwitch which : editions::kMapSwitches) {
        if (!edition.shows(which))
            continue;
        SwitchLabel *label = addLabel(map::mapSwitchLabel(which, tracker.session(), mapDisplay).name, 1);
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

SwitchLabel *SwitchPanel::addLabel(const QString &name, int row)
{
    auto *label = new SwitchLabel(name, this);
    setLabelFont(label, kSmallestPoints);
    // The labels share the width the panel is given.
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_rows[row]->addWidget(label, 1);
    return label;
}

void SwitchPanel::setLabelFont(SwitchLabel *label, int points)
{
    label->setFont(fixedFont(points, m_tracker.session().dotsPerInch, true));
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
