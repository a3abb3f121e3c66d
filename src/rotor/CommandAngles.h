#pragma once
// The angles a rotor is sent for a target: corrections applied, kept inside
// the rotor's range, turned over the top in flip mode, or moved into the
// overlap of a 450-degree rotor.

#include "rotor/RotorSettings.h"

namespace velkora::rotor {

struct RotorTarget {
    double azimuth = 0;
    double elevation = 0;
};

// The main satellite's plan for its current or next pass.
struct PassPlan {
    bool flip = false;    // crosses the rotor's stop
    bool overlap = false; // crosses north and starts or ends below 90 degrees azimuth
};

struct CommandAngles {
    double azimuth = 0;
    double elevation = 0;
    bool flipped = false; // flown over the top: the rotor label turns yellow
};

CommandAngles commandAngles(const RotorTarget &target, const RotorSettings &settings, const PassPlan &plan);

} // namespace velkora::rotor
