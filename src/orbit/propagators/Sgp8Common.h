#pragma once
// What SGP8 and SDP8 share: the constants derived at initialisation, the
// first-order drag rate of the mean motion, and the last half of a run
// (Kepler's equation, short-period periodics, orientation).

#include "orbit/ElementSet.h"
#include "orbit/propagators/MeanElements.h"
#include "orbit/propagators/ModelState.h"

#include <optional>

namespace velkora::orbit {

struct Sgp8Common {
    MeanElements mean;
    SecularRates rates;
    double sini = 0, sing = 0, cosg = 0, sini2 = 0, cosi2 = 0;
    double unm5th = 0, unmth2 = 0;
    // Drag: the terms of the mean-motion rate that SGP8 also differentiates.
    double po = 0, tsi = 0, eta = 0, eta2 = 0, psim2 = 0, alpha2 = 0, eeta = 0, cos2g = 0;
    double d1 = 0, d2 = 0, d3 = 0, d4 = 0, d5 = 0, b1 = 0, b2 = 0, b3 = 0;
    double c0 = 0, c1 = 0, c4 = 0, c5 = 0;
    double xndt = 0;   // rate of the mean motion, radians/minute^2
    double xndtn = 0;  // the same relative to the mean motion
};

Sgp8Common sgp8Common(const MeanElements &mean);
// Empty when the elements cannot be propagated.
std::optional<Sgp8Common> initialiseSgp8Common(const ElementSet &set);

// The drag rates at epoch from which SGP8 fits its closed forms: time
// derivatives of the mean motion (up to the third) and of the eccentricity
// (up to the second), with mean motion, eccentricity and perigee moving.
struct Sgp8DragRates {
    double edot = 0, eddot = 0;
    double xnddt = 0, xntrdt = 0;
};

Sgp8DragRates sgp8DragRates(const Sgp8Common &c);

// Mean elements at the propagation time.
struct Sgp8Secular {
    double xn = 0;      // mean motion
    double em = 0;      // eccentricity
    double omgasm = 0;  // argument of perigee
    double xnodes = 0;  // right ascension of the node
    double xmam = 0;    // mean anomaly, reduced to [0, 2 pi)
    double sini2 = 0;   // sine of half the inclination
};

ModelResult sgp8Periodics(const Sgp8Common &c, const Sgp8Secular &s);

// The eccentricity rate of the linear drag form, used by SDP8 and by SGP8
// when drag is small.
double linearEccentricityRate(const Sgp8Common &c);

} // namespace velkora::orbit
