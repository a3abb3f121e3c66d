#pragma once
// SDP8: SGP8 extended by the deep-space routine, for periods over 225 minutes.
// Drag acts linearly on mean motion and eccentricity.

#include "orbit/ElementSet.h"
#include "orbit/propagators/DeepSpace.h"
#include "orbit/propagators/ModelState.h"
#include "orbit/propagators/Sgp8Common.h"

namespace velkora::orbit {

class Sdp8 {
public:
    bool initialise(const ElementSet &set);
    // Not const: the resonance integrator keeps its place between calls.
    ModelResult propagate(double tsince);

    const DeepSpace &deepSpace() const { return deep_; }

private:
    Sgp8Common c_;
    double edot_ = 0;
    DeepSpace deep_;
};

} // namespace velkora::orbit
