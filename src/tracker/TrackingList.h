#pragma once
// The tracking list: up to twelve satellites of the element table in the order
// of the user's selection, shown by the letters A..L, and the candidates of
// automatic selection.

#include "catalogue/GroupSelection.h"
#include "orbit/ElementTable.h"
#include "tracker/PriorityList.h"

#include <QString>

#include <vector>

namespace velkora::tracker {

inline constexpr int kLetters = 12;

struct TrackingEntry {
    int satellite = 0;   // catalogue index, 1-based
    QString name;
    bool shownOnMap = true;
};

struct TrackingList {
    std::vector<TrackingEntry> entries;
    std::vector<int> candidates; // catalogue indices in priority order; repeats allowed

    // Names without a satellite in the table are skipped.
    static TrackingList build(const std::vector<catalogue::SelectedSatellite> &selection,
                              const orbit::ElementTable &table, const std::vector<PriorityEntry> &priorities);

    bool empty() const { return entries.empty(); }
    int size() const { return static_cast<int>(entries.size()); }
    bool contains(int satellite) const { return letterOf(satellite) >= 0; }
    // 0-based letter of a satellite, -1 when it is not in the list.
    int letterOf(int satellite) const;
};

QChar letterChar(int letter);

} // namespace velkora::tracker
