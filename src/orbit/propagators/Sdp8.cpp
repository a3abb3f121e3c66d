/*
 * Runs one SDP8 step: secular gravity and drag, deep-space secular terms, linear drag on mean
 * motion and eccentricity, deep-space periodics, then the SGP8 periodics. initialise must succeed
 * first, and propagate advances deep_'s resonance integrator.
 */
#include "orbit/propagators/Sdp8.h"

#include "orbit/OrbitMath.h"
#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

bool Sdp8::initialise(const ElementSet &set)
{
    const auto common = initialiseSgp8Common(set);
    if (!common)
        return false;
    c_ = *common;
    edot_ = linearEccentricityRate(c_);
    deep_.initialise(c_.mean, c_.rates, set.epoch);
    return true;
}

ModelResult Sdp8::propagate(double tsince)
{
    const MeanElements &m = c_.mean;
    const SecularRates &r = c_.rates;

    // Secular gravity and drag.
    const double z1 = 0.5 * c_.xndt * tsince * tsince;
    const double z7 = 3.5 * kTwoThirds * z1 / m.xnodp;
    DeepSpaceElements el;
    el.xll = m.xmo + r.xmdot * tsince;
    el.omgasm = m.omegao + r.omgdot * tsince + z7 * r.xgdt1;
    el.xnodes = m.xnodeo + r.xnodot * tsince + z7 * r.xhdt1;
    // secular replaces xn only for a resonant orbit, so it needs the epoch motion here.
    el.xn = m.xnodp;
    if (!deep_.secular(tsince, el))
        return std::nullopt;
    // Drag is added after secular, so the resonance sees a drag-free mean motion.
    el.xn = el.xn + c_.xndt * tsince;
    el.em = el.em + edot_ * tsince;
    el.xll = el.xll + z1 + z7 * r.xmdt1;
    // The angles it returns are unused here, because SGP8 needs only sin(xinc / 2).
    deep_.periodics(tsince, el);

    Sgp8Secular s;
    s.xn = el.xn;
    s.em = el.em;
    s.omgasm = el.omgasm;
    s.xnodes = el.xnodes;
    s.xmam = reduceTwoPi(el.xll);
    s.sini2 = std::sin(0.5 * el.xinc);
    return sgp8Periodics(c_, s);
}

} // namespace velkora::orbit
