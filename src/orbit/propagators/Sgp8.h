#pragma once
// SGP8: the near-earth model of the second pair, with drag effects on mean
// motion and eccentricity fitted to closed forms in time.

#include "orbit/ElementSet.h"
#include "orbit/propagators/ModelState.h"
#include "orbit/propagators/Sgp8Common.h"

namespace velkora::orbit {

class Sgp8 {
public:
    bool initialise(const ElementSet &set);
    ModelResult propagate(double tsince) const;

    // True when drag is small enough for the linear form.
    bool simplifiedDrag() const { return simplifiedDrag_; }

private:
    // The closed-form drag fit; false when it cannot be formed.
    bool fitDrag();

    Sgp8Common c_;
    bool simplifiedDrag_ = false;
    double edot_ = 0;
    double pp_ = 0, gamma_ = 0, xnd_ = 0, qq_ = 0, ed_ = 0, ovgpp_ = 0;
};

} // namespace velkora::orbit
