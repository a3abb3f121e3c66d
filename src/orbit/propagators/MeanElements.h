#pragma once
// The first steps every model takes at initialisation: checking that the
// elements can be propagated at all, recovering the original mean motion and
// semi-major axis from the Kozai mean motion of the element set, and the
// secular rates of mean anomaly, perigee and node due to J2 and J4.

#include "orbit/ElementSet.h"

#include <optional>

namespace velkora::orbit {

struct MeanElements {
    // The elements at epoch as the models use them.
    double eo = 0, xincl = 0, xnodeo = 0, omegao = 0, xmo = 0, bstar = 0;

    double cosio = 0;   // cosine of the inclination
    double theta2 = 0;  // cos^2 i
    double x3thm1 = 0;  // 3 cos^2 i - 1
    double eosq = 0;    // e^2
    double betao2 = 0;  // 1 - e^2
    double betao = 0;   // sqrt(1 - e^2)
    double aodp = 0;    // original semi-major axis, earth radii
    double xnodp = 0;   // original mean motion, radians/minute
};

// Empty when the elements cannot give an orbit: a non-finite field, an
// eccentricity outside [0, 1), a mean motion that is not positive, or a
// perigee below the earth's surface.
std::optional<MeanElements> recoverMeanElements(const ElementSet &set);

struct SecularRates {
    double xmdt1 = 0;   // first-order (J2) part of the mean-anomaly rate
    double xgdt1 = 0;   // first-order part of the perigee rate
    double xhdt1 = 0;   // first-order part of the node rate
    double xmdot = 0;   // mean-anomaly rate, radians/minute
    double omgdot = 0;  // argument-of-perigee rate
    double xnodot = 0;  // node rate
};

SecularRates secularRates(const MeanElements &mean);

} // namespace velkora::orbit
