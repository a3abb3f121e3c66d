#pragma once
// What SGP4 and SDP4 share: the drag and periodic coefficients derived at
// initialisation, and the last half of a run (long-period periodics, Kepler's
// equation, short-period periodics, orientation).

#include "orbit/ElementSet.h"
#include "orbit/propagators/MeanElements.h"
#include "orbit/propagators/ModelState.h"
#include "orbit/propagators/SineCosine.h"

#include <optional>

namespace velkora::orbit {

struct Sgp4Common {
    MeanElements mean;
    SecularRates rates;
    double sinio = 0, x1mth2 = 0, x7thm1 = 0;
    double s4 = 0;      // density-function parameter s, earth radii
    double tsi = 0, eta = 0, etasq = 0, eeta = 0, coef = 0, coef1 = 0;
    double c1 = 0, c4 = 0;
    double xnodcf = 0, t2cof = 0, xlcof = 0, aycof = 0;
};

std::optional<Sgp4Common> initialiseSgp4Common(const ElementSet &set);

// Mean elements at the propagation time, after the secular and drag updates.
// The angles that the periodics only turn further come as sine-cosine pairs.
struct Sgp4Secular {
    double a = 0;            // semi-major axis, earth radii
    double e = 0;            // eccentricity
    SineCosine omega;        // argument of perigee
    double xlMinusNode = 0;  // mean longitude less the node (mean anomaly + perigee)
    SineCosine xlMinusNodeSc;
    SineCosine xnode;        // right ascension of the node
    SineCosine xinc;         // inclination
};

ModelResult sgp4Periodics(const Sgp4Common &c, const Sgp4Secular &s);

} // namespace velkora::orbit
