#pragma once
// What the Options dialog asks of the running tracker when a control takes
// effect at once. The tracker supplies these; an empty one is skipped.

#include "tracker/StartSwitches.h"

#include <functional>

namespace velkora::setup {

struct OptionEffects {
    std::function<void(bool localTime)> localTime;
    std::function<void(bool continuous)> groundTrack;
    std::function<void(tracker::WindowSize size)> windowSize;     // the size to lay out now
    std::function<void(bool first, bool second)> centring;       // SatStart.SQF lines 7 and 8
    std::function<void(bool sgp8)> orbitModel;                    // the element sets need parsing again
    std::function<void(int seconds)> redrawInterval;
    std::function<void(int seconds)> autoTxStop;                  // below 1: off
    std::function<void(bool toggleAntennas)> dtrTogglesAntennas;
};

} // namespace velkora::setup
