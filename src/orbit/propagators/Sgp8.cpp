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
    const MeanElements &m = c_.mean;
    const double eo = m.eo, eosq = m.eosq, betao2 = m.betao2, aodp = m.aodp;
    const double eta = c_.eta, eta2 = c_.eta2, eeta = c_.eeta, psim2 = c_.psim2;
    const double alpha2 = c_.alpha2, tsi = c_.tsi, cosg = c_.cosg, sing = c_.sing;
    const double cos2g = c_.cos2g, d1 = c_.d1, d2 = c_.d2, d3 = c_.d3, d4 = c_.d4, d5 = c_.d5;
    const double b1 = c_.b1, b2 = c_.b2, b3 = c_.b3, c0 = c_.c0, c1 = c_.c1, c4 = c_.c4, c5 = c_.c5;
    const double xndt = c_.xndt, xndtn = c_.xndtn, xgdt1 = c_.rates.xgdt1;

    const double d6 = eta * (30 + 22.5 * eta2);
    const double d7 = eta * (5 + 12.5 * eta2);
    const double d8 = 1 + eta2 * (6.75 + eta2);
    const double c8 = d1 * d7 * b2;
    const double c9 = d5 * d8 * b3;
    const double edot = -c0
                        * (eta * (4 + eta2 + eosq * (15.5 + 7 * eta2)) + eo * (5 + 15 * eta2)
                           + d1 * d6 * b1 + c8 * cos2g + c9 * sing);
    const double d20 = 0.5 * kTwoThirds * xndtn;
    const double aldtal = eo * edot / alpha2;
    const double tsdtts = 2 * aodp * tsi * (d20 * betao2 + eo * edot);
    const double etdt = (edot + eo * tsdtts) * tsi * kS;
    const double psdtps = -eta * etdt * psim2;
    const double sin2g = 2 * sing * cosg;
    const double c0dtc0 = d20 + 4 * tsdtts - aldtal - 7 * psdtps;
    const double c1dtc1 = xndtn + 4 * aldtal + c0dtc0;
    const double d9 = eta * (6 + 68 * eosq) + eo * (20 + 15 * eta2);
    const double d10 = 5 * eta * (4 + eta2) + eo * (17 + 68 * eta2);
    const double d11 = eta * (72 + 18 * eta2);
    const double d12 = eta * (30 + 10 * eta2);
    const double d13 = 5 + 11.25 * eta2;
    const double d14 = tsdtts - 2 * psdtps;
    const double d15 = 2 * (d20 + eo * edot / betao2);
    const double d1dt = d1 * (d14 + d15);
    const double d2dt = etdt * d11;
    const double d3dt = etdt * d12;
    const double d4dt = etdt * d13;
    const double d5dt = d5 * d14;
    const double c4dt = b2 * (d1dt * d3 + d1 * d3dt);
    const double c5dt = b3 * (d5dt * d4 + d5 * d4dt);
    const double d16 = d9 * etdt + d10 * edot + b1 * (d1dt * d2 + d1 * d2dt) + c4dt * cos2g
                       + c5dt * sing + xgdt1 * (c5 * cosg - 2 * c4 * sin2g);
    const double xnddt = c1dtc1 * xndt + c1 * d16;
    const double eddot =
        c0dtc0 * edot
        - c0 * ((4 + 3 * eta2 + 30 * eeta + eosq * (15.5 + 21 * eta2)) * etdt
                + (5 + 15 * eta2 + eeta * (31 + 14 * eta2)) * edot
                + b1 * (d1dt * d6 + d1 * etdt * (30 + 67.5 * eta2))
                + b2 * (d1dt * d7 + d1 * etdt * (5 + 37.5 * eta2)) * cos2g
                + b3 * (d5dt * d8 + d5 * etdt * eta * (13.5 + 4 * eta2)) * sing
                + xgdt1 * (c9 * cosg - 2 * c8 * sin2g));
    const double d25 = edot * edot;
    const double d17 = xnddt / m.xnodp - xndtn * xndtn;
    const double tsddts = 2 * tsdtts * (tsdtts - d20)
                          + aodp * tsi
                                * (kTwoThirds * betao2 * d17 - 4 * d20 * eo * edot
                                   + 2 * (d25 + eo * eddot));
    const double etddt = (eddot + 2 * edot * tsdtts) * tsi * kS + tsddts * eta;
    const double d18 = tsddts - tsdtts * tsdtts;
    // psdtps^2 / eta^2 written as (etdt psim2)^2, which stays defined for e = 0.
    const double d19 = -(etdt * psim2) * (etdt * psim2) - eta * etddt * psim2 - psdtps * psdtps;
    const double d23 = etdt * etdt;
    const double d1ddt = d1dt * (d14 + d15)
                         + d1 * (d18 - 2 * d19 + kTwoThirds * d17
                                 + 2 * (alpha2 * d25 / betao2 + eo * eddot) / betao2);
    const double xntrdt =
        xndt * (2 * kTwoThirds * d17 + 3 * (d25 + eo * eddot) / alpha2 - 6 * aldtal * aldtal
                + 4 * d18 - 7 * d19)
        + c1dtc1 * xnddt
        + c1 * (c1dtc1 * d16 + d9 * etddt + d10 * eddot + d23 * (6 + 30 * eeta + 68 * eosq)
                + etdt * edot * (40 + 30 * eta2 + 272 * eeta) + d25 * (17 + 68 * eta2)
                + b1 * (d1ddt * d2 + 2 * d1dt * d2dt + d1 * (etddt * d11 + d23 * (72 + 54 * eta2)))
                + b2 * (d1ddt * d3 + 2 * d1dt * d3dt + d1 * (etddt * d12 + d23 * (30 + 30 * eta2)))
                      * cos2g
                + b3 * ((d5dt * d14 + d5 * (d18 - 2 * d19)) * d4 + 2 * d4dt * d5dt
                        + d5 * (etddt * d13 + 22.5 * eta * d23))
                      * sing
                + xgdt1 * ((7 * d20 + 4 * eo * edot / betao2) * (c5 * cosg - 2 * c4 * sin2g)
                           + ((2 * c5dt * cosg - 4 * c4dt * sin2g)
                              - xgdt1 * (c5 * sing + 4 * c4 * cos2g))));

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
