#pragma once
// One line of Morvane's satellite list and the header above it: a name, then
// every value right-aligned so that it ends before a fixed column (or, where
// it would touch the value before it, one blank after that value), then the
// pass times.

#include "tracker/ListLine.h"
#include "tracker/PassPrediction.h"
#include "tracker/TrackState.h"

#include <QString>

namespace velkora::morvane {

// Room for a name: the azimuth field's widest value ends before column 17,
// and one blank keeps the name apart from it.
inline constexpr int kNameRoom = 10;

QString morvaneListHeader();

struct ListLineInput {
    QString name;
    tracker::TrackState state;
    tracker::PassData pass;
    bool main = false;
    tracker::PassDisplay display = tracker::PassDisplay::AosLos;
    double now = 0; // tracker days, for the time remaining ("Ct")
    bool computed = true; // false: the elements cannot be computed, every value shows "--"
};

QString morvaneListLine(const ListLineInput &input);

// "hh:nn" of a span of tracker days, whole minutes cut; spans of 100 hours
// and more, or none at all, show "-----".
QString remainingTime(double days);

} // namespace velkora::morvane
