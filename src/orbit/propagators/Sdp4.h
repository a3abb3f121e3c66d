#pragma once
// SDP4: SGP4 extended by the deep-space routine, for periods over 225 minutes.

#include "orbit/ElementSet.h"
#include "orbit/propagators/DeepSpace.h"
#include "orbit/propagators/ModelState.h"
#include "orbit/propagators/Sgp4Common.h"

namespace velkora::orbit {

class Sdp4 {
public:
    bool initialise(const ElementSet &set);
    // Not const: the resonance integrator keeps its place between calls.
    ModelResult propagate(double tsince);

    const DeepSpace &deepSpace() const { return deep_; }

private:
    Sgp4Common c_;
    DeepSpace deep_;
    double epochAxis_ = 0; // (kXke / xnodp)^(2/3)
};

} // namespace velkora::orbit
