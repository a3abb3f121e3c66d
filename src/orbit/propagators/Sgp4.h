#pragma once
// SGP4: the near-earth model (periods up to 225 minutes).

#include "orbit/ElementSet.h"
#include "orbit/propagators/ModelState.h"
#include "orbit/propagators/Sgp4Common.h"

namespace velkora::orbit {

class Sgp4 {
public:
    // False when the elements cannot be propagated.
    bool initialise(const ElementSet &set);
    ModelResult propagate(double tsince) const;

    // The density-function parameter s in earth radii, for inspection.
    double densityParameter() const { return c_.s4; }

private:
    Sgp4Common c_;
    // Perigee below 220 km: drag is truncated to the c1 terms.
    bool simplifiedDrag_ = false;
    double c5_ = 0, omgcof_ = 0, xmcof_ = 0, delmo_ = 0, sinmo_ = 0;
    double d2_ = 0, d3_ = 0, d4_ = 0, t3cof_ = 0, t4cof_ = 0, t5cof_ = 0;
};

} // namespace velkora::orbit
