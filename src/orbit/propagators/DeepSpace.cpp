/*
 * Adds the sun's and moon's gravitational effects, and the resonance of orbits near one or two
 * revolutions a day, to a propagator's mean elements. initialise must run first: it copies the
 * epoch elements into members, builds each body's geometry and term set through updateLunarDay and
 * bodyTerms, sums their secular rates, and prepares the resonance coefficients. For each time,
 * secular and then periodics update one DeepSpaceElements. secular adds the linear drift and, for
 * resonant orbits, integrates mean motion and longitude, keeping the integrator's state between
 * calls. periodics reads the inclination pair that secular stored.
 */
#include "orbit/propagators/DeepSpace.h"

#include "orbit/OrbitMath.h"
#include "orbit/OrbitTime.h"
#include "orbit/propagators/SineCosine.h"

#include <cmath>

namespace velkora::orbit {

namespace {

// Sun: mean motion, eccentricity, coefficient, and the orientation of the
// ecliptic (its node on the equator is the equinox).
constexpr double kZns = 1.19459e-5;
constexpr double kC1ss = 2.9864797e-6;
constexpr double kZes = 0.01675;
constexpr double kZcosis = 0.91744867;
constexpr double kZsinis = 0.39785416;
constexpr double kZsings = -0.98088458;
constexpr double kZcosgs = 0.1945905;
// Moon.
constexpr double kZnl = 1.5835218e-4;
constexpr double kC1l = 4.7968065e-7;
constexpr double kZel = 0.05490;

// Earth's rotation rate, radians/minute.
constexpr double kThdt = 4.3752691e-3;

// Synchronous resonance.
constexpr double kQ22 = 1.7891679e-6;
constexpr double kQ31 = 2.1460748e-6;
constexpr double kQ33 = 2.2123015e-7;
constexpr double kFasx2 = 0.13130908;
constexpr double kFasx4 = 2.8843198;
constexpr double kFasx6 = 0.37448087;
// 12-hour resonance.
constexpr double kG22 = 5.7686396;
constexpr double kG32 = 0.95240898;
constexpr double kG44 = 1.8014998;
constexpr double kG52 = 1.0508330;
constexpr double kG54 = 4.4108898;
constexpr double kRoot22 = 1.7891679e-6;
constexpr double kRoot32 = 3.7393792e-7;
constexpr double kRoot44 = 7.3636953e-9;
constexpr double kRoot52 = 1.1428639e-7;
constexpr double kRoot54 = 2.1765803e-9;

// The constant parts of the resonance terms' angles, as sine-cosine pairs.
const SineCosine kFasx2Turn = sineCosine(-kFasx2);
const SineCosine kFasx4Turn = sineCosine(-2 * kFasx4);
const SineCosine kFasx6Turn = sineCosine(-3 * kFasx6);
const SineCosine kG22Turn = sineCosine(-kG22);
const SineCosine kG32Turn = sineCosine(-kG32);
const SineCosine kG44Turn = sineCosine(-kG44);
const SineCosine kG52Turn = sineCosine(-kG52);
const SineCosine kG54Turn = sineCosine(-kG54);

// Integrator steps (minutes) and half the step squared.
constexpr double kStep = 720;
// 720 · 720 / 2 = 259200. Every step the integrator takes is ±kStep, which this fixed value
// assumes.
constexpr double kHalfStepSquared = 259200;

// Beyond this distance from epoch (about 190 years) the resonance integration
// is refused rather than stepped for ever.
constexpr double kMaxIntegrationMinutes = 1e8;

// Inclinations below which the node terms are dropped, and below which the
// periodics are applied in Lyddane's form.
constexpr double kNodeTermsInclination = 5.2359877e-2;
// 0.2 rad is about 11.5 degrees.
constexpr double kLyddaneInclination = 0.2;

} // namespace

// The order of steps matters. The eccentricity, mean-motion and inclination members are stored
// before bodyTerms reads them. The lunar day is computed before the moon's geometry reads lunar_.
// initialiseResonance reads the summed ssl_, ssg_ and ssh_, so it runs last.
void DeepSpace::initialise(const MeanElements &m, const SecularRates &rates, double epoch)
{
    const EpochSiderealTime epochTime = siderealTimeOfEpoch(epoch);
    thgr_ = epochTime.theta;
    eq_ = m.eo;
    eqsq_ = m.eosq;
    rteqsq_ = m.betao;
    bsq_ = m.betao2;
    xnq_ = m.xnodp;
    aqnv_ = 1 / m.aodp;
    xqncl_ = m.xincl;
    xmao_ = m.xmo;
    xnodeo_ = m.xnodeo;
    omegaq_ = m.omegao;
    siniq_ = std::sin(m.xincl);
    cosiq_ = m.cosio;
    cosq2_ = m.theta2;
    omgdt_ = rates.omgdot;
    const double sinq = std::sin(m.xnodeo);
    const double cosq = std::cos(m.xnodeo);
    const double sinomo = std::sin(m.omegao);
    const double cosomo = std::cos(m.omegao);

    // The lunar series take a day count offset from the epoch's days since 1950. Passing the same
    // day again skips the recomputation.
    updateLunarDay(epochTime.daysSince1950 + 18261.5);

    // The sun's plane is fixed and enters with the satellite's node as cosq and sinq. The moon's
    // node moves, so its pair is the cosine and sine of (satellite node − moon node), by the
    // angle-difference identities.
    const BodyGeometry sun{kZcosgs, kZsings, kZcosis, kZsinis, cosq, sinq,
                           kC1ss,   kZns,    kZes,    lunar_.zmos};
    const BodyGeometry moon{lunar_.zcosgl, lunar_.zsingl, lunar_.zcosil, lunar_.zsinil,
                            lunar_.zcoshl * cosq + lunar_.zsinhl * sinq,
                            sinq * lunar_.zcoshl - cosq * lunar_.zsinhl,
                            kC1l, kZnl, kZel, lunar_.zmol};
    sun_ = bodyTerms(sun, cosomo, sinomo);
    moon_ = bodyTerms(moon, cosomo, sinomo);

    // Reset before summing, so a second initialise does not add onto the rates of an earlier
    // epoch.
    sse_ = ssi_ = ssl_ = ssg_ = ssh_ = 0;
    for (const BodyTerms *body : {&sun_, &moon_}) {
        // Below kNodeTermsInclination sh is 0; so is its share, also at i = 0.
        const double nodeRate = body->sh == 0 ? 0 : body->sh / siniq_;
        sse_ += body->se;
        ssi_ += body->si;
        ssl_ += body->sl;
        ssh_ += nodeRate;
        // sgh combines the perigee and node rates. Subtracting cosiq_ times the node's share
        // leaves the perigee's own rate in ssg_.
        ssg_ += body->sgh - cosiq_ * nodeRate;
    }

    initialiseResonance(rates);
}

// Caches one day's values. zmos, the sun's mean anomaly, is stored here too because it depends on
// the same day and feeds the sun's geometry. lunarTermUpdates_ counts the recomputations.
void DeepSpace::updateLunarDay(double day)
{
    if (day == lunar_.day)
        return;
    ++lunarTermUpdates_;
    LunarDay &l = lunar_;
    l.day = day;
    const double xnodce = 4.5236020 - 9.2422029e-4 * day;
    const double stem = std::sin(xnodce);
    const double ctem = std::cos(xnodce);
    l.zcosil = 0.91375164 - 0.03568096 * ctem;
    l.zsinil = std::sqrt(1 - l.zcosil * l.zcosil);
    l.zsinhl = 0.089683511 * stem / l.zsinil;
    l.zcoshl = std::sqrt(1 - l.zsinhl * l.zsinhl);
    const double c = 4.7199672 + 0.22997150 * day;
    const double gam = 5.8351514 + 0.0019443680 * day;
    l.zmol = reduceTwoPi(c - gam);
    // 0.39785416 and 0.91744867 equal kZsinis and kZcosis.
    double zx = 0.39785416 * stem / l.zsinil;
    const double zy = l.zcoshl * ctem + 0.91744867 * l.zsinhl * stem;
    zx = arctan2(zx, zy);
    zx = gam + zx - xnodce;
    l.zcosgl = std::cos(zx);
    l.zsingl = std::sin(zx);
    l.zmos = reduceTwoPi(6.2565837 + 0.017201977 * day);
}

// Turns one body's geometry into secular rates (se, si, sl, sgh, sh) and periodic coefficients (e2
// through h3) for the satellite. a1–a10 combine the body's angles with the satellite's
// inclination, x1–x8 turn these through the satellite's perigee, and the z and s sums bring in its
// eccentricity and mean motion. It reads eq_, eqsq_, bsq_, rteqsq_, xnq_, cosiq_, siniq_ and
// xqncl_, so initialise must set these first.
DeepSpace::BodyTerms DeepSpace::bodyTerms(const BodyGeometry &b, double cosomo, double sinomo) const
{
    const double a1 = b.zcosg * b.zcosh + b.zsing * b.zcosi * b.zsinh;
    const double a3 = -b.zsing * b.zcosh + b.zcosg * b.zcosi * b.zsinh;
    const double a7 = -b.zcosg * b.zsinh + b.zsing * b.zcosi * b.zcosh;
    const double a8 = b.zsing * b.zsini;
    const double a9 = b.zsing * b.zsinh + b.zcosg * b.zcosi * b.zcosh;
    const double a10 = b.zcosg * b.zsini;
    const double a2 = cosiq_ * a7 + siniq_ * a8;
    const double a4 = cosiq_ * a9 + siniq_ * a10;
    const double a5 = -siniq_ * a7 + cosiq_ * a8;
    const double a6 = -siniq_ * a9 + cosiq_ * a10;
    const double x1 = a1 * cosomo + a2 * sinomo;
    const double x2 = a3 * cosomo + a4 * sinomo;
    const double x3 = -a1 * sinomo + a2 * cosomo;
    const double x4 = -a3 * sinomo + a4 * cosomo;
    const double x5 = a5 * sinomo;
    const double x6 = a6 * sinomo;
    const double x7 = a5 * cosomo;
    const double x8 = a6 * cosomo;
    const double z31 = 12 * x1 * x1 - 3 * x3 * x3;
    const double z32 = 24 * x1 * x2 - 6 * x3 * x4;
    const double z33 = 12 * x2 * x2 - 3 * x4 * x4;
    double z1 = 3 * (a1 * a1 + a2 * a2) + z31 * eqsq_;
    double z2 = 6 * (a1 * a3 + a2 * a4) + z32 * eqsq_;
    double z3 = 3 * (a3 * a3 + a4 * a4) + z33 * eqsq_;
    const double z11 = -6 * a1 * a5 + eqsq_ * (-24 * x1 * x7 - 6 * x3 * x5);
    const double z12 = -6 * (a1 * a6 + a3 * a5)
                       + eqsq_ * (-24 * (x2 * x7 + x1 * x8) - 6 * (x3 * x6 + x4 * x5));
    const double z13 = -6 * a3 * a6 + eqsq_ * (-24 * x2 * x8 - 6 * x4 * x6);
    const double z21 = 6 * a2 * a5 + eqsq_ * (24 * x1 * x5 - 6 * x3 * x7);
    const double z22 = 6 * (a4 * a5 + a2 * a6)
                       + eqsq_ * (24 * (x2 * x5 + x1 * x6) - 6 * (x4 * x7 + x3 * x8));
    const double z23 = 6 * a4 * a6 + eqsq_ * (24 * x2 * x6 - 6 * x4 * x8);
    // Doubles the z1 that already holds its eccentricity part, then adds bsq_·z31, so z1 =
    // 2·(3(a1² + a2²) + z31·eqsq_) + bsq_·z31.
    z1 = z1 + z1 + bsq_ * z31;
    z2 = z2 + z2 + bsq_ * z32;
    z3 = z3 + z3 + bsq_ * z33;
    // Each s scale is the body's coefficient divided by the satellite's mean motion, times powers
    // of rteqsq_ and eq_.
    const double s3 = b.cc / xnq_;
    const double s2 = -0.5 * s3 / rteqsq_;
    const double s4 = s3 * rteqsq_;
    const double s1 = -15 * eq_ * s4;
    const double s5 = x1 * x3 + x2 * x4;
    const double s6 = x2 * x3 + x1 * x4;
    const double s7 = x2 * x4 - x1 * x3;

    BodyTerms t;
    t.zmo = sineCosine(b.zmo);
    t.zn = b.zn;
    t.ze = b.ze;
    // Only the secular rates are multiplied by the body's mean motion zn. addBodyPeriodics weights
    // the periodic coefficients by f2, f3 and the sine of the body's anomaly.
    t.se = s1 * b.zn * s5;
    t.si = s2 * b.zn * (z11 + z13);
    t.sl = -b.zn * s3 * (z1 + z3 - 14 - 6 * eqsq_);
    t.sgh = s4 * b.zn * (z31 + z33 - 6);
    // Exactly 0 below about 3 degrees, which lets the summing loop in initialise skip its division
    // by siniq_.
    t.sh = xqncl_ < kNodeTermsInclination ? 0 : -b.zn * s2 * (z21 + z23);
    t.e2 = 2 * s1 * s6;
    t.e3 = 2 * s1 * s7;
    t.i2 = 2 * s2 * z12;
    t.i3 = 2 * s2 * (z13 - z11);
    t.l2 = -2 * s3 * z2;
    t.l3 = -2 * s3 * (z3 - z1);
    t.l4 = -2 * s3 * (-21 - 9 * eqsq_) * b.ze;
    t.gh2 = 2 * s4 * z32;
    t.gh3 = 2 * s4 * (z33 - z31);
    t.gh4 = -18 * s4 * b.ze;
    t.h2 = -2 * s2 * z22;
    t.h3 = -2 * s2 * (z23 - z21);
    return t;
}

// Chooses between two resonance kinds by mean motion in radians per minute. Synchronous covers
// 0.0034906585 to 0.0052359877 (0.8 to 1.2 revolutions a day). Half-day covers 8.26e-3 to 9.24e-3
// (about 1.89 to 2.12 a day) with eccentricity at least 0.5. An orbit in neither range keeps
// resonant_ false, and secular skips the integrator.
void DeepSpace::initialiseResonance(const SecularRates &rates)
{
    resonant_ = synchronous_ = false;
    atime_ = 0;
    xni_ = xnq_;
    xli_ = 0;
    xlamo_ = xfact_ = 0;
    const bool synchronous = xnq_ < 0.0052359877 && xnq_ > 0.0034906585;
    const bool halfDay = xnq_ >= 8.26e-3 && xnq_ <= 9.24e-3 && eq_ >= 0.5;
    if (!synchronous && !halfDay)
        return;
    resonant_ = true;
    double bfact = 0;
    if (synchronous) {
        synchronous_ = true;
        const double g200 = 1 + eqsq_ * (-2.5 + 0.8125 * eqsq_);
        const double g310 = 1 + 2 * eqsq_;
        const double g300 = 1 + eqsq_ * (-6 + 6.60937 * eqsq_);
        const double f220 = 0.75 * (1 + cosiq_) * (1 + cosiq_);
        const double f311 = 0.9375 * siniq_ * siniq_ * (1 + 3 * cosiq_) - 0.75 * (1 + cosiq_);
        double f330 = 1 + cosiq_;
        f330 = 1.875 * f330 * f330 * f330;
        // del1_ first holds the shared factor 3n²/a². del2_ and del3_ use that value before del1_
        // itself is scaled, so these four lines cannot be reordered.
        del1_ = 3 * xnq_ * xnq_ * aqnv_ * aqnv_;
        del2_ = 2 * del1_ * f220 * g200 * kQ22;
        del3_ = 3 * del1_ * f330 * g300 * kQ33 * aqnv_;
        del1_ = del1_ * f311 * g310 * kQ31 * aqnv_;
        // The resonance angle is mean anomaly plus node plus perigee minus the epoch's Greenwich
        // angle. bfact is its rate: the element rates, less the earth's rotation, plus the
        // lunar-solar rates.
        xlamo_ = xmao_ + xnodeo_ + omegaq_ - thgr_;
        bfact = rates.xmdot + (rates.omgdot + rates.xnodot) - kThdt;
        bfact = bfact + ssl_ + ssg_ + ssh_;
    } else {
        const double eoc = eq_ * eqsq_;
        const double g201 = -0.306 - (eq_ - 0.64) * 0.440;
        double g211, g310, g322, g410, g422, g520;
        // The eccentricity functions are fitted piecewise, split at e = 0.65 here, at 0.715 for
        // g520, and at 0.7 below.
        if (eq_ <= 0.65) {
            g211 = 3.616 - 13.247 * eq_ + 16.290 * eqsq_;
            g310 = -19.302 + 117.390 * eq_ - 228.419 * eqsq_ + 156.591 * eoc;
            g322 = -18.9068 + 109.7927 * eq_ - 214.6334 * eqsq_ + 146.5816 * eoc;
            g410 = -41.122 + 242.694 * eq_ - 471.094 * eqsq_ + 313.953 * eoc;
            g422 = -146.407 + 841.880 * eq_ - 1629.014 * eqsq_ + 1083.435 * eoc;
            g520 = -532.114 + 3017.977 * eq_ - 5740 * eqsq_ + 3708.276 * eoc;
        } else {
            g211 = -72.099 + 331.819 * eq_ - 508.738 * eqsq_ + 266.724 * eoc;
            g310 = -346.844 + 1582.851 * eq_ - 2415.925 * eqsq_ + 1246.113 * eoc;
            g322 = -342.585 + 1554.908 * eq_ - 2366.899 * eqsq_ + 1215.972 * eoc;
            g410 = -1052.797 + 4758.686 * eq_ - 7193.992 * eqsq_ + 3651.957 * eoc;
            g422 = -3581.69 + 16178.11 * eq_ - 24462.77 * eqsq_ + 12422.52 * eoc;
            g520 = eq_ > 0.715 ? -5149.66 + 29936.92 * eq_ - 54087.36 * eqsq_ + 31324.56 * eoc
                               : 1464.74 - 4664.75 * eq_ + 3763.64 * eqsq_;
        }
        double g533, g521, g532;
        if (eq_ < 0.7) {
            g533 = -919.2277 + 4988.61 * eq_ - 9064.77 * eqsq_ + 5542.21 * eoc;
            g521 = -822.71072 + 4568.6173 * eq_ - 8491.4146 * eqsq_ + 5337.524 * eoc;
            g532 = -853.666 + 4690.25 * eq_ - 8624.77 * eqsq_ + 5341.4 * eoc;
        } else {
            g533 = -37995.78 + 161616.52 * eq_ - 229838.2 * eqsq_ + 109377.94 * eoc;
            g521 = -51752.104 + 218913.95 * eq_ - 309468.16 * eqsq_ + 146349.42 * eoc;
            g532 = -40023.88 + 170470.89 * eq_ - 242699.48 * eqsq_ + 115605.82 * eoc;
        }
        const double sini2 = siniq_ * siniq_;
        const double f220 = 0.75 * (1 + 2 * cosiq_ + cosq2_);
        const double f221 = 1.5 * sini2;
        const double f321 = 1.875 * siniq_ * (1 - 2 * cosiq_ - 3 * cosq2_);
        const double f322 = -1.875 * siniq_ * (1 + 2 * cosiq_ - 3 * cosq2_);
        const double f441 = 35 * sini2 * f220;
        const double f442 = 39.3750 * sini2 * sini2;
        const double f522 = 9.84375 * siniq_
                            * (sini2 * (1 - 2 * cosiq_ - 5 * cosq2_)
                               + 0.33333333 * (-2 + 4 * cosiq_ + 6 * cosq2_));
        const double f523 = siniq_
                            * (4.92187512 * sini2 * (-2 - 4 * cosiq_ + 10 * cosq2_)
                               + 6.56250012 * (1 + 2 * cosiq_ - 3 * cosq2_));
        const double f542 = 29.53125 * siniq_
                            * (2 - 8 * cosiq_ + cosq2_ * (-12 + 8 * cosiq_ + 10 * cosq2_));
        const double f543 = 29.53125 * siniq_
                            * (-2 - 8 * cosiq_ + cosq2_ * (12 + 8 * cosiq_ - 10 * cosq2_));
        const double xno2 = xnq_ * xnq_;
        const double ainv2 = aqnv_ * aqnv_;
        double temp1 = 3 * xno2 * ainv2;
        double temp = temp1 * kRoot22;
        d2201_ = temp * f220 * g201;
        d2211_ = temp * f221 * g211;
        temp1 = temp1 * aqnv_;
        temp = temp1 * kRoot32;
        d3210_ = temp * f321 * g310;
        d3222_ = temp * f322 * g322;
        temp1 = temp1 * aqnv_;
        temp = 2 * temp1 * kRoot44;
        d4410_ = temp * f441 * g410;
        d4422_ = temp * f442 * g422;
        temp1 = temp1 * aqnv_;
        temp = temp1 * kRoot52;
        d5220_ = temp * f522 * g520;
        d5232_ = temp * f523 * g532;
        temp = 2 * temp1 * kRoot54;
        d5421_ = temp * f542 * g521;
        d5433_ = temp * f543 * g533;
        // The half-day angle is mean anomaly plus twice the node minus twice the Greenwich angle,
        // and its rate follows the same pattern.
        xlamo_ = xmao_ + xnodeo_ + xnodeo_ - thgr_ - thgr_;
        bfact = rates.xmdot + rates.xnodot + rates.xnodot - kThdt - kThdt;
        bfact = bfact + ssl_ + ssh_ + ssh_;
    }
    // xfact_ makes xldot = xni_ + xfact_ equal bfact at epoch, where xni_ = xnq_. As xni_ drifts,
    // xldot follows it.
    xfact_ = bfact - xnq_;
    xli_ = xlamo_;
    // The epoch rates are kept so the integrator can restart at epoch without recomputing them.
    epochRates_ = resonanceRates();
    rates_ = epochRates_;
}

// Adds the linear drift to the longitude, perigee and node that the caller already set, and sets
// eccentricity and inclination from their epoch values. Returns false only when the resonance
// integration refuses t: for |t| over kMaxIntegrationMinutes or a NaN. el.xn is written only for
// resonant orbits.
bool DeepSpace::secular(double t, DeepSpaceElements &el)
{
    el.xll = el.xll + ssl_ * t;
    el.omgasm = el.omgasm + ssg_ * t;
    el.xnodes = el.xnodes + ssh_ * t;
    el.em = eq_ + sse_ * t;
    el.xinc = xqncl_ + ssi_ * t;
    // The epoch's sine and cosine turned by the slow lunar-solar rate.
    el.xincSc = turned({siniq_, cosiq_}, ssi_ * t);
    // A negative inclination is reflected to a positive one. The node is turned by pi and the
    // perigee by −pi, and the sine is flipped to match, so the same orbit is described.
    if (el.xinc < 0) {
        el.xinc = -el.xinc;
        el.xincSc.sin = -el.xincSc.sin;
        el.xnodes = el.xnodes + kPi;
        el.omgasm = el.omgasm - kPi;
    }
    if (!resonant_)
        return true;

    double xl = 0;
    if (!integrateResonance(t, el.xn, xl))
        return false;
    // Rebuilds the mean anomaly from the integrated angle xl and the Greenwich angle at t.
    // Synchronous: (M + Ω + ω − θ) − ω + (θ − Ω) = M. Half-day: (M + 2Ω − 2θ) + 2(θ − Ω) = M.
    const double temp = -el.xnodes + thgr_ + t * kThdt;
    el.xll = synchronous_ ? xl - el.omgasm + temp : xl + temp + temp;
    return true;
}

// Evaluates the integrator's derivatives at the current xli_, xni_ and atime_. xndot is the mean
// motion's rate and xldot the resonance angle's rate. xnddt, the rate of xndot, comes from
// differentiating each sine term into its cosine times that term's multiple of xli, then times
// xldot.
DeepSpace::Rates DeepSpace::resonanceRates() const
{
    // Every term's angle is a sum of multiples of xli and of the perigee and
    // a constant: one sine-cosine pair of each gives them all.
    const SineCosine li = sineCosine(xli_);
    const SineCosine li2 = angleSum(li, li);
    Rates r{};
    if (synchronous_) {
        const SineCosine t1 = angleSum(li, kFasx2Turn);
        const SineCosine t2 = angleSum(li2, kFasx4Turn);
        const SineCosine t3 = angleSum(angleSum(li2, li), kFasx6Turn);
        r.xndot = del1_ * t1.sin + del2_ * t2.sin + del3_ * t3.sin;
        r.xnddt = del1_ * t1.cos + 2 * del2_ * t2.cos + 3 * del3_ * t3.cos;
    } else {
        // The perigee is advanced from epoch by omgdt_ over the integrator's own time atime_, not
        // the caller's t.
        const SineCosine omi = sineCosine(omegaq_ + omgdt_ * atime_);
        const SineCosine omi2 = angleSum(omi, omi);
        // The pair for −omega, used by the terms that subtract the perigee.
        const SineCosine omiBack{-omi.sin, omi.cos};
        const SineCosine t2201 = angleSum(angleSum(omi2, li), kG22Turn);
        const SineCosine t2211 = angleSum(li, kG22Turn);
        const SineCosine t3210 = angleSum(angleSum(omi, li), kG32Turn);
        const SineCosine t3222 = angleSum(angleSum(omiBack, li), kG32Turn);
        const SineCosine t4410 = angleSum(angleSum(omi2, li2), kG44Turn);
        const SineCosine t4422 = angleSum(li2, kG44Turn);
        const SineCosine t5220 = angleSum(angleSum(omi, li), kG52Turn);
        const SineCosine t5232 = angleSum(angleSum(omiBack, li), kG52Turn);
        const SineCosine t5421 = angleSum(angleSum(omi, li2), kG54Turn);
        const SineCosine t5433 = angleSum(angleSum(omiBack, li2), kG54Turn);
        r.xndot = d2201_ * t2201.sin + d2211_ * t2211.sin + d3210_ * t3210.sin + d3222_ * t3222.sin
                  + d4410_ * t4410.sin + d4422_ * t4422.sin + d5220_ * t5220.sin + d5232_ * t5232.sin
                  + d5421_ * t5421.sin + d5433_ * t5433.sin;
        r.xnddt = d2201_ * t2201.cos + d2211_ * t2211.cos + d3210_ * t3210.cos + d3222_ * t3222.cos
                  + d5220_ * t5220.cos + d5232_ * t5232.cos
                  + 2 * (d4410_ * t4410.cos + d4422_ * t4422.cos + d5421_ * t5421.cos + d5433_ * t5433.cos);
    }
    r.xldot = xni_ + xfact_;
    // Completes d/dt sin(k·xli + c) = k·cos(k·xli + c)·xldot.
    r.xnddt = r.xnddt * r.xldot;
    return r;
}

// One second-order Taylor step: xli_ and xni_ move by their rates times delt plus their second
// derivatives times delt²/2. The rates are then refreshed at the new point for the next step or
// the final evaluation.
void DeepSpace::integrationStep(double delt)
{
    const Rates &r = rates_;
    xli_ = xli_ + r.xldot * delt + r.xndot * kHalfStepSquared;
    xni_ = xni_ + r.xndot * delt + r.xnddt * kHalfStepSquared;
    atime_ = atime_ + delt;
    rates_ = resonanceRates();
}

// Brings the integrator to within one step of t, then evaluates a second-order Taylor polynomial
// over the remainder ft, with |ft| < kStep. Example: from epoch, t = 2000 steps to 720 and 1440,
// leaving ft = 560. A later call with t = 1000 steps back once to 720 and leaves ft = 280.
bool DeepSpace::integrateResonance(double t, double &xn, double &xl)
{
    // The negated ≤ also refuses a NaN t.
    if (!(std::fabs(t) <= kMaxIntegrationMinutes))
        return false;
    // The integrator goes on from where the last call left it; it steps back
    // towards epoch, or restarts there, when the new time lies behind it.
    for (;;) {
        // Steps are exact multiples of 720, so stepping back lands exactly on 0 and takes this
        // branch. A t on the other side of epoch restarts from the stored epoch values.
        if (atime_ == 0 || (t >= 0 && atime_ < 0) || (t < 0 && atime_ >= 0)) {
            atime_ = 0;
            xni_ = xnq_;
            xli_ = xlamo_;
            rates_ = epochRates_;
            break;
        }
        if (std::fabs(t) >= std::fabs(atime_))
            break;
        integrationStep(t >= 0 ? -kStep : kStep);
    }
    const double delt = t > 0 ? kStep : -kStep;
    while (std::fabs(t - atime_) >= kStep)
        integrationStep(delt);

    const double ft = t - atime_;
    const Rates &r = rates_;
    xn = xni_ + r.xndot * ft + r.xnddt * ft * ft * 0.5;
    xl = xli_ + r.xldot * ft + r.xndot * ft * ft * 0.5;
    return true;
}

// Adds one body's periodic contributions at t. It uses a first-order true anomaly zf = M + 2e·sin
// M and the functions f2 and f3 of zf, which weight the coefficients that bodyTerms prepared.
void DeepSpace::addBodyPeriodics(const BodyTerms &b, double t, PeriodicSums &sums)
{
    // The sun's mean anomaly moves under 0.5 radian in four weeks, the moon's
    // in two days: mostly a turn of the epoch's.
    const SineCosine zmSc = turned(b.zmo, b.zn * t);
    const SineCosine zf = turned(zmSc, 2 * b.ze * zmSc.sin);
    const double f2 = 0.5 * zf.sin * zf.sin - 0.25;
    const double f3 = -0.5 * zf.sin * zf.cos;
    sums.pe += b.e2 * f2 + b.e3 * f3;
    sums.pinc += b.i2 * f2 + b.i3 * f3;
    sums.pl += b.l2 * f2 + b.l3 * f3 + b.l4 * zf.sin;
    sums.pgh += b.gh2 * f2 + b.gh3 * f3 + b.gh4 * zf.sin;
    sums.ph += b.h2 * f2 + b.h3 * f3;
}

// Needs the el that secular has just filled, since it reads el.xincSc. Above kLyddaneInclination
// the sums go straight into perigee, node and longitude; below it they go through Lyddane's form.
// Returns the perturbed inclination's sine-cosine pair and, only from the Lyddane branch, the
// node's.
DeepSpace::PeriodicAngles DeepSpace::periodics(double t, DeepSpaceElements &el) const
{
    const SineCosine secularInclination = el.xincSc;
    const double sinis = secularInclination.sin;
    const double cosis = secularInclination.cos;
    PeriodicSums p{0, 0, 0, 0, 0};
    addBodyPeriodics(sun_, t, p);
    addBodyPeriodics(moon_, t, p);
    el.xinc = el.xinc + p.pinc;
    el.em = el.em + p.pe;
    PeriodicAngles angles;
    angles.inclination = turned(secularInclination, p.pinc);

    if (xqncl_ >= kLyddaneInclination) {
        // Same split as in initialise: the node's share is divided by sin i and taken from pgh
        // times cos i. The division grows without bound as siniq_ nears 0.
        p.ph = p.ph / siniq_;
        p.pgh = p.pgh - cosiq_ * p.ph;
        el.omgasm = el.omgasm + p.pgh;
        el.xnodes = el.xnodes + p.ph;
        el.xll = el.xll + p.pl;
        return angles;
    }

    // Lyddane's form, which stays regular as the inclination goes to zero.
    const SineCosine node = sineCosine(el.xnodes);
    const double sinok = node.sin;
    const double cosok = node.cos;
    // alfdp and betdp are sin i·sin node and sin i·cos node, which stay defined at zero
    // inclination. The periodics are added to them as first-order changes.
    double alfdp = sinis * sinok;
    double betdp = sinis * cosok;
    const double dalf = p.ph * cosok + p.pinc * cosis * sinok;
    const double dbet = -p.ph * sinok + p.pinc * cosis * cosok;
    alfdp = alfdp + dalf;
    betdp = betdp + dbet;
    double xls = el.xll + el.omgasm + cosis * el.xnodes;
    const double dls = p.pl + p.pgh - p.pinc * el.xnodes * sinis;
    xls = xls + dls;
    // The arctangent gives the node within one turn; keep it on the turn of
    // the secular node, or the longitude sum above is split wrongly.
    const double previousNode = el.xnodes;
    el.xnodes = arctan2(alfdp, betdp);
    // Example: a secular node of 7.0 and an arctangent of 0.72 give round(6.28 / 6.283) = 1, so
    // the node becomes 0.72 + 2π ≈ 7.003.
    el.xnodes += kTwoPi * std::round((previousNode - el.xnodes) / kTwoPi);
    el.xll = el.xll + p.pl;
    // The perigee is what remains of the perturbed longitude sum after removing the mean anomaly
    // and the node term, now weighted by the perturbed inclination's cosine.
    el.omgasm = xls - el.xll - angles.inclination.cos * el.xnodes;
    const double nodeLength = std::sqrt(alfdp * alfdp + betdp * betdp);
    // A zero-length vector has no direction, so angles.node is then not set, just as in the other
    // branch.
    if (nodeLength > 0)
        angles.node = SineCosine{alfdp / nodeLength, betdp / nodeLength};
    return angles;
}

} // namespace velkora::orbit
