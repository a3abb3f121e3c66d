/*
 * Checks an element set and turns its Kozai mean motion into the original mean motion and
 * semi-major axis, then derives the J2 and J4 secular rates from them. recoverMeanElements must
 * succeed before secularRates is called, since the rates read aodp, betao2, xnodp, theta2 and
 * cosio from its result.
 */
#include "orbit/propagators/MeanElements.h"

#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

namespace {

bool allFinite(const ElementSet &set)
{
    for (double value : {set.epoch, set.epochJD, set.ndot2, set.nddot6, set.bstar,
                         set.inclination, set.raan, set.eccentricity, set.argPerigee,
                         set.meanAnomaly, set.meanMotion})
        if (!std::isfinite(value))
            return false;
    return true;
}

} // namespace

std::optional<MeanElements> recoverMeanElements(const ElementSet &set)
{
    const double eo = set.eccentricity;
    const double xno = set.meanMotion;
    // The tests are negated so that any comparison that fails, including one with NaN, rejects the
    // set.
    if (!allFinite(set) || !(eo >= 0 && eo < 1) || !(xno > 0))
        return std::nullopt;

    MeanElements m;
    m.eo = eo;
    m.xincl = set.inclination;
    m.xnodeo = set.raan;
    m.omegao = set.argPerigee;
    m.xmo = set.meanAnomaly;
    m.bstar = set.bstar;
    m.cosio = std::cos(set.inclination);
    m.theta2 = m.cosio * m.cosio;
    m.x3thm1 = 3 * m.theta2 - 1;
    m.eosq = eo * eo;
    m.betao2 = 1 - m.eosq;
    m.betao = std::sqrt(m.betao2);

    // a1 comes from the Kozai motion, del1 is the J2 correction there, ao refines a1 by a series,
    // and delo is recomputed at ao. When x3thm1 is 0 (cos^2 i = 1/3), both corrections vanish, so
    // xnodp = xno and aodp = a1.
    const double a1 = twoThirdsPower(kXke / xno);
    const double del1 = 1.5 * kCk2 * m.x3thm1 / (a1 * a1 * m.betao * m.betao2);
    const double ao = a1 * (1 - del1 * (0.5 * kTwoThirds + del1 * (1 + 134.0 / 81.0 * del1)));
    const double delo = 1.5 * kCk2 * m.x3thm1 / (ao * ao * m.betao * m.betao2);
    m.xnodp = xno / (1 + delo);
    m.aodp = ao / (1 - delo);

    // A perigee inside the earth: the density and drag terms have no meaning.
    if (!(m.aodp * (1 - eo) >= 1) || !std::isfinite(m.xnodp))
        return std::nullopt;
    return m;
}

SecularRates secularRates(const MeanElements &m)
{
    // pinvsq is 1/p^2 with p = aodp(1 - e^2). The first-order parts are kept apart for callers
    // that scale them. For a polar orbit, cosio = 0 makes xhdt1 and xnodot both 0.
    const double pinvsq = 1 / (m.aodp * m.aodp * m.betao2 * m.betao2);
    const double theta4 = m.theta2 * m.theta2;
    const double temp1 = 3 * kCk2 * pinvsq * m.xnodp;
    const double temp2 = temp1 * kCk2 * pinvsq;
    const double temp3 = 1.25 * kCk4 * pinvsq * pinvsq * m.xnodp;

    SecularRates r;
    r.xmdt1 = 0.5 * temp1 * m.betao * m.x3thm1;
    r.xgdt1 = -0.5 * temp1 * (1 - 5 * m.theta2);
    r.xhdt1 = -temp1 * m.cosio;
    r.xmdot = m.xnodp + r.xmdt1 + 0.0625 * temp2 * m.betao * (13 - 78 * m.theta2 + 137 * theta4);
    r.omgdot = r.xgdt1 + 0.0625 * temp2 * (7 - 114 * m.theta2 + 395 * theta4)
               + temp3 * (3 - 36 * m.theta2 + 49 * theta4);
    r.xnodot = r.xhdt1 + (0.5 * temp2 * (4 - 19 * m.theta2) + 2 * temp3 * (3 - 7 * m.theta2)) * m.cosio;
    return r;
}

} // namespace velkora::orbit
