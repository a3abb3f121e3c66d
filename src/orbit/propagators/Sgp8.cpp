#include "orbit/propagators/Sgp8.h"

#include "orbit/OrbitMath.h"
#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

namespace {

// |mean-motion rate / mean motion| per day below which drag is taken as linear.
constexpr double kSimplifiedDragRate = 2.16e-3;

} // namespace

bool Sgp8::initialise(const ElementSet &set)
{
    const auto common = initialiseSgp8Common(set);
    if (!common)
        return false;
    c_ = *common;
    // The fit divides by the eccentricity rate and the mean-motion
    // acceleration; where one of them vanishes (a circular orbit with the
    // perigee on the node, say) the linear form stands in.
    simplifiedDrag_ = std::fabs(c_.xndtn * kMinutesPerDay) < kSimplifiedDragRate || !fitDrag();
    if (simplifiedDrag_)
        edot_ = linearEccentricityRate(c_);
    return true;
}

bool Sgp8::fitDrag()
{
    const Sgp8DragRates rates = sgp8DragRates(c_);
    const double xndt = c_.xndt, xnddt = rates.xnddt, xntrdt = rates.xntrdt;
    const double edot = rates.edot, eddot = rates.eddot;

    // Mean motion and eccentricity follow power laws in (1 - gamma t) whose
    // first derivatives (and the second of the mean motion) match the rates.
    const double tmnddt = xnddt * 1e9;
    const double temp = tmnddt * tmnddt - xndt * 1e18 * xntrdt;
    const double pp = (temp + tmnddt * tmnddt) / temp;
    const double gamma = -xntrdt / (xnddt * (pp - 2));
    const double xnd = xndt / (pp * gamma);
    const double qq = 1 - eddot / (edot * gamma);
    const double ed = edot / (qq * gamma);
    const double ovgpp = 1 / (gamma * (pp + 1));
    for (double value : {edot, pp, gamma, xnd, qq, ed, ovgpp})
        if (!std::isfinite(value))
            return false;
    pp_ = pp;
    gamma_ = gamma;
    xnd_ = xnd;
    qq_ = qq;
    ed_ = ed;
    ovgpp_ = ovgpp;
    return true;
}

ModelResult Sgp8::propagate(double tsince) const
{
    const MeanElements &m = c_.mean;
    const SecularRates &r = c_.rates;

    // Secular gravity and drag.
    double xmam = reduceTwoPi(m.xmo + r.xmdot * tsince);
    double omgasm = m.omegao + r.omgdot * tsince;
    double xnodes = m.xnodeo + r.xnodot * tsince;
    double xn = 0, em = 0, z1 = 0;
    if (simplifiedDrag_) {
        xn = m.xnodp + c_.xndt * tsince;
        em = m.eo + edot_ * tsince;
        z1 = 0.5 * c_.xndt * tsince * tsince;
    } else {
        const double temp = 1 - gamma_ * tsince;
        const double temp1 = std::pow(temp, pp_);
        xn = m.xnodp + xnd_ * (1 - temp1);
        em = m.eo + ed_ * (1 - std::pow(temp, qq_));
        z1 = xnd_ * (tsince + ovgpp_ * (temp * temp1 - 1));
    }
    const double z7 = 3.5 * kTwoThirds * z1 / m.xnodp;
    xmam = reduceTwoPi(xmam + z1 + z7 * r.xmdt1);
    omgasm = omgasm + z7 * r.xgdt1;
    xnodes = xnodes + z7 * r.xhdt1;

    Sgp8Secular s;
    s.xn = xn;
    s.em = em;
    s.omgasm = omgasm;
    s.xnodes = xnodes;
    s.xmam = xmam;
    s.sini2 = c_.sini2;
    return sgp8Periodics(c_, s);
}

} // namespace velkora::orbit
