#pragma once
// The countdown list: one line per satellite with the time left to its event
// and the pass's maximum elevation, in letter order or by event time.

#include "countdown/CountdownSearch.h"

#include <QString>

#include <vector>

namespace velkora::countdown {

struct CountdownEntry {
    int letter = 0; // 0-based: A..L
    QString name;
    CountdownEvent event;
};

struct CountdownLine {
    QString text;
    bool highlighted = false; // the satellite is in a pass
};

// "A Name        hh:nn  ee", "A Name        ----- --" without an event, or
// "A Name        no orbit" when its elements cannot be computed.
QString countdownLineText(const CountdownEntry &entry, double now);

// entries in letter order. By time: the satellites in a pass first, then the
// waiting ones by their AOS; a satellite without an event forces letter order.
std::vector<CountdownLine> countdownLines(const std::vector<CountdownEntry> &entries, double now,
                                          bool sortByLetters);

} // namespace velkora::countdown
