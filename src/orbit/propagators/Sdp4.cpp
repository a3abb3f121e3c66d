#include "orbit/propagators/Sdp4.h"

#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

namespace {

// Mean motions within this ratio of the epoch's take Halley's steps.
constexpr double kNearEpochMotion = 1e-2;

// (kXke / xn)^(2/3), the semi-major axis of a mean motion, from its value at
// the epoch's mean motion xnodp: resonance keeps the mean motion close to it,
// and within a hundredth two of Halley's steps for the cube root of
// (kXke / xn)^2 (each cubes the error) agree with the library's cube root to
// the last bit or two. Farther off that cube root is used.
double semiMajorAxis(double xn, double xnodp, double epochAxis)
{
    if (!(std::fabs(xn / xnodp - 1) <= kNearEpochMotion))
        return twoThirdsPower(kXke / xn);
    const double x = kXke / xn;
    const double square = x * x;
    double y = epochAxis;
    for (int step = 0; step < 2; ++step) {
        const double cube = y * y * y;
        y = y * (cube + 2 * square) / (2 * cube + square);
    }
    return y;
}

} // namespace

bool Sdp4::initialise(const ElementSet &set)
{
    const auto common = initialiseSgp4Common(set);
    if (!common)
        return false;
    c_ = *common;
    deep_.initialise(c_.mean, c_.rates, set.epoch);
    epochAxis_ = twoThirdsPower(kXke / c_.mean.xnodp);
    return true;
}

ModelResult Sdp4::propagate(double tsince)
{
    const MeanElements &m = c_.mean;
    const SecularRates &r = c_.rates;

    // Secular gravity and drag.
    DeepSpaceElements el;
    el.xll = m.xmo + r.xmdot * tsince;
    el.omgasm = m.omegao + r.omgdot * tsince;
    const double xnoddf = m.xnodeo + r.xnodot * tsince;
    const double tsq = tsince * tsince;
    el.xnodes = xnoddf + c_.xnodcf * tsq;
    const double tempa = 1 - c_.c1 * tsince;
    const double tempe = m.bstar * c_.c4 * tsince;
    const double templ = c_.t2cof * tsq;
    // Past this the drag polynomial has run beyond the decay.
    if (!(tempa > 0))
        return std::nullopt;
    el.xn = m.xnodp;
    if (!deep_.secular(tsince, el))
        return std::nullopt;

    Sgp4Secular s;
    s.a = semiMajorAxis(el.xn, m.xnodp, epochAxis_) * tempa * tempa;
    el.em = el.em - tempe;
    el.xll = el.xll + m.xnodp * templ;
    const DeepSpace::PeriodicAngles angles = deep_.periodics(tsince, el);

    s.e = el.em;
    s.omega = sineCosine(el.omgasm);
    s.xlMinusNode = el.xll + el.omgasm;
    s.xlMinusNodeSc = sineCosine(s.xlMinusNode);
    s.xnode = angles.node ? *angles.node : sineCosine(el.xnodes);
    s.xinc = angles.inclination;
    return sgp4Periodics(c_, s);
}

} // namespace velkora::orbit
