#pragma once
// What one tick of the tracking engine found, and what a preview or MA moment
// found: plain values. The engine keeps its own state up to date; what follows
// from these values (publishing, drawing, tuning, speaking, steering) is the
// application's to decide.

#include "tracker/TrackState.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace velkora::tracker {

// One satellite's elevation across a tick, computed once: the letters, the
// countdown and the speech all read their rise, set or crossing from it.
struct ElevationChange {
    int satellite = 0;   // catalogue index
    double previous = 0; // degrees at the tick before; 0 after the tracking memory was reset
    double current = 0;

    bool rose() const { return previous <= 0 && current > 0; }
    bool set() const { return previous > 0 && current <= 0; }
    // Passed the level, upwards or downwards.
    bool crossed(double level) const
    {
        return (previous < level && level < current) || (current < level && level < previous);
    }
};

enum class MapRedraw { None, Full, WithoutMain };

struct TickResult {
    // 1 and 2 for the first two real-time ticks of the run, then 0.
    int startupTick = 0;
    // The main satellite as computed (with sunlight and squint); nothing when
    // there is none or its elements cannot be computed.
    std::optional<TrackState> main;
    // The frequency display may show: one tick has passed since it was blanked.
    bool frequencyDisplayArmed = false;
    // The pass status for other programs, in the order to publish.
    QStringList statusTexts;
    MapRedraw map = MapRedraw::None;
    // The moving parts drawn on the last full redraw (this tick's).
    bool overlaysDue = false;
    // Every satellite computed, in the order of the tracking list.
    std::vector<ElevationChange> elevations;
    // The satellite automatic selection chose in place of the main satellite.
    std::optional<int> autoSelected;
    // For the user, once the tick is over.
    QString message;

    // Satellites that rose above the horizon. None in the first two ticks:
    // the elevations they start from are not yet the satellites' own.
    std::vector<int> risen() const
    {
        std::vector<int> satellites;
        if (startupTick > 0)
            return satellites;
        for (const ElevationChange &change : elevations)
            if (change.rose())
                satellites.push_back(change.satellite);
        return satellites;
    }
    bool anyCrossed(double level) const
    {
        for (const ElevationChange &change : elevations)
            if (change.crossed(level))
                return true;
        return false;
    }
};

// A preview or MA moment: the main satellite at the clock's moment (with
// sunlight and squint); nothing when there is none or it cannot be computed.
struct MomentResult {
    std::optional<TrackState> main;
};

} // namespace velkora::tracker
