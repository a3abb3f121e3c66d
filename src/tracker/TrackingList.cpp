/*
 * Builds the lettered tracking list from the user's selection and the element table, and the
 * automatic-selection candidates from the priority list.
 */
#include "tracker/TrackingList.h"

namespace velkora::tracker {

TrackingList TrackingList::build(const std::vector<catalogue::SelectedSatellite> &selection,
                                 const orbit::ElementTable &table, const std::vector<PriorityEntry> &priorities)
{
    TrackingList list;
    for (const catalogue::SelectedSatellite &selected : selection) {
        // Once twelve letters are filled, every further selection is ignored.
        if (list.size() == kLetters)
            break;
        const int index = table.indexOf(selected.name.toLatin1().toStdString());
        if (index > 0)
            list.entries.push_back({index, selected.name, selected.shown});
    }
    // Candidates follow priority order, not letter order; a priority name matching several entries
    // adds each of them.
    for (const PriorityEntry &priority : priorities) {
        for (const TrackingEntry &entry : list.entries) {
            if (entry.name == priority.name)
                list.candidates.push_back(entry.satellite);
        }
    }
    return list;
}

int TrackingList::letterOf(int satellite) const
{
    for (int i = 0; i < size(); ++i) {
        if (entries[i].satellite == satellite)
            return i;
    }
    return -1;
}

QChar letterChar(int letter)
{
    return QChar('A' + letter);
}

} // namespace velkora::tracker
