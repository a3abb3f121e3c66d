#include "orbit/propagators/Sgp4.h"

#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

namespace {

constexpr double kSimplifiedDragRadius = 1.034492841559484; // 1 + 220 km

// The J3 perigee term and the drag term of the mean anomaly divide by the
// eccentricity. They are kept for every eccentricity an element line can carry
// (1e-7 and up) and left out below, where the division would fail for a round
// orbit. What they add to the position stays small as e goes to 0 (metres
// after a day, tens of metres after weeks of high drag), far below the
// accuracy of the elements.
constexpr double kNearCircular = 1e-7;

} // namespace

bool Sgp4::initialise(const ElementSet &set)
{
    const auto common = initialiseSgp4Common(set);
    if (!common)
        return false;
    c_ = *common;
    const MeanElements &m = c_.mean;

    simplifiedDrag_ = m.aodp * (1 - m.eo) < kSimplifiedDragRadius;
    const bool nearCircular = m.eo < kNearCircular;
    const double c3 = nearCircular ? 0 : c_.coef * c_.tsi * kA3ovk2 * m.xnodp * c_.sinio / m.eo;
    c5_ = 2 * c_.coef1 * m.aodp * m.betao2 * (1 + 2.75 * (c_.etasq + c_.eeta) + c_.eeta * c_.etasq);
    omgcof_ = m.bstar * c3 * std::cos(m.omegao);
    xmcof_ = nearCircular ? 0 : -kTwoThirds * c_.coef * m.bstar / c_.eeta;
    const double cubeBase = 1 + c_.eta * std::cos(m.xmo);
    delmo_ = cubeBase * cubeBase * cubeBase;
    sinmo_ = std::sin(m.xmo);
    if (!simplifiedDrag_) {
        const double c1sq = c_.c1 * c_.c1;
        d2_ = 4 * m.aodp * c_.tsi * c1sq;
        const double temp = d2_ * c_.tsi * c_.c1 / 3;
        d3_ = (17 * m.aodp + c_.s4) * temp;
        d4_ = 0.5 * temp * m.aodp * c_.tsi * (221 * m.aodp + 31 * c_.s4) * c_.c1;
        t3cof_ = d2_ + 2 * c1sq;
        t4cof_ = 0.25 * (3 * d3_ + c_.c1 * (12 * d2_ + 10 * c1sq));
        t5cof_ = 0.2 * (3 * d4_ + 12 * c_.c1 * d3_ + 6 * d2_ * d2_ + 15 * c1sq * (2 * d2_ + c1sq));
    }
    return true;
}

ModelResult Sgp4::propagate(double tsince) const
{
    const MeanElements &m = c_.mean;
    const SecularRates &r = c_.rates;

    // Secular gravity and drag. The three angles are independent; their sines
    // and cosines are taken at once and only turned from then on.
    const double xmdf = m.xmo + r.xmdot * tsince;
    const double omgadf = m.omegao + r.omgdot * tsince;
    const double xnoddf = m.xnodeo + r.xnodot * tsince;
    const double tsq = tsince * tsince;
    const double xnode = xnoddf + c_.xnodcf * tsq;
    const SineCosine mdf = sineCosine(xmdf);
    const SineCosine omgadfSc = sineCosine(omgadf);
    const SineCosine xnodeSc = sineCosine(xnode);
    double tempa = 1 - c_.c1 * tsince;
    double tempe = m.bstar * c_.c4 * tsince;
    double templ = c_.t2cof * tsq;
    // Drag moves the mean anomaly forward and the perigee back by the same angle.
    double temp = 0;
    if (!simplifiedDrag_) {
        const double delomg = omgcof_ * tsince;
        const double cubeBase = 1 + c_.eta * mdf.cos;
        const double delm = xmcof_ * (cubeBase * cubeBase * cubeBase - delmo_);
        temp = delomg + delm;
        const double tcube = tsq * tsince;
        const double tfour = tsince * tcube;
        tempa = tempa - d2_ * tsq - d3_ * tcube - d4_ * tfour;
        tempe = tempe + m.bstar * c5_ * (turned(mdf, temp).sin - sinmo_);
        templ = templ + t3cof_ * tcube + tfour * (t4cof_ + tsince * t5cof_);
    }

    // Past this the drag polynomial has run beyond the decay.
    if (!(tempa > 0))
        return std::nullopt;
    Sgp4Secular s;
    s.a = m.aodp * tempa * tempa;
    s.e = m.eo - tempe;
    s.omega = turned(omgadfSc, -temp);
    // Mean anomaly plus perigee: the drag angle cancels.
    const double xlTerm = m.xnodp * templ;
    s.xlMinusNode = xmdf + omgadf + xlTerm;
    s.xlMinusNodeSc = turned(angleSum(mdf, omgadfSc), xlTerm);
    s.xnode = xnodeSc;
    s.xinc = {c_.sinio, m.cosio};
    return sgp4Periodics(c_, s);
}

} // namespace velkora::orbit
