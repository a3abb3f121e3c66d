/*
 * Builds the constants that SGP8 and SDP8 share and the last half of their run. sgp8Common turns
 * the recovered mean elements into drag coefficients and the mean-motion rate xndt. sgp8DragRates
 * reads those same terms and differentiates them in time to give the rates that Sgp8 fits its
 * closed forms to. sgp8Periodics takes the mean elements at the propagation time and solves
 * Kepler's equation. It then applies the short-period terms and orients the result into position
 * and velocity. Both later functions read only fields that sgp8Common has filled.
 */
#include "orbit/propagators/Sgp8Common.h"

#include "orbit/OrbitMath.h"
#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

// Empty only when recoverMeanElements gives nothing; every field is then derived by sgp8Common.
std::optional<Sgp8Common> initialiseSgp8Common(const ElementSet &set)
{
    const auto mean = recoverMeanElements(set);
    if (!mean)
        return std::nullopt;
    return sgp8Common(*mean);
}

Sgp8Common sgp8Common(const MeanElements &mean)
{
    Sgp8Common c;
    c.mean = mean;
    c.rates = secularRates(c.mean);
    const MeanElements &m = c.mean;

    // Dividing by the reference density here and multiplying by it again in c0 cancels it, so 0.5
    // * b * density is bstar. A zero bstar gives c0 = c1 = xndt = xndtn = 0, which sends Sgp8 to
    // its linear drag form.
    const double b = 2 * m.bstar / kSgp8ReferenceDensity;
    c.po = m.aodp * m.betao2;
    c.sini = std::sin(m.xincl);
    c.sing = std::sin(m.omegao);
    c.cosg = std::cos(m.omegao);
    c.sini2 = std::sin(0.5 * m.xincl);
    c.cosi2 = std::cos(0.5 * m.xincl);
    c.unm5th = 1 - 5 * m.theta2;
    c.unmth2 = 1 - m.theta2;

    c.tsi = 1 / (c.po - kS);
    c.eta = m.eo * kS * c.tsi;
    c.eta2 = c.eta * c.eta;
    // When eta2 exceeds 1, 1 - eta2 is negative; the absolute value keeps the 3.5 power in c0 from
    // becoming NaN.
    c.psim2 = std::fabs(1 / (1 - c.eta2));
    c.alpha2 = 1 + m.eosq;
    c.eeta = m.eo * c.eta;
    // Double-angle identity from cosg, saving a cosine call.
    c.cos2g = 2 * c.cosg * c.cosg - 1;
    c.d5 = c.tsi * c.psim2;
    c.d1 = c.d5 / c.po;
    c.d2 = 12 + c.eta2 * (36 + 4.5 * c.eta2);
    c.d3 = c.eta2 * (15 + 2.5 * c.eta2);
    c.d4 = c.eta * (5 + 3.75 * c.eta2);
    c.b1 = kCk2 * m.x3thm1;
    c.b2 = -kCk2 * c.unmth2;
    c.b3 = kA3ovk2 * c.sini;
    c.c0 = 0.5 * b * kSgp8ReferenceDensity * kQoms2t * m.xnodp * m.aodp * std::pow(c.tsi, 4)
           * std::pow(c.psim2, 3.5) / std::sqrt(c.alpha2);
    c.c1 = 1.5 * m.xnodp * c.alpha2 * c.alpha2 * c.c0;
    c.c4 = c.d1 * c.d3 * c.b2;
    c.c5 = c.d5 * c.d4 * c.b3;
    // c4 and c5 are kept in the struct because sgp8DragRates differentiates them term by term.
    c.xndt = c.c1
             * (2 + c.eta2 * (3 + 34 * m.eosq) + 5 * c.eeta * (4 + c.eta2) + 8.5 * m.eosq
                + c.d1 * c.d2 * c.b1 + c.c4 * c.cos2g + c.c5 * c.sing);
    c.xndtn = c.xndt / m.xnodp;
    return c;
}

// Example: xndtn = 3e-8 and eo = 0.1 give -(2/3)(3e-8)(0.9) = -1.8e-8 per minute.
double linearEccentricityRate(const Sgp8Common &c)
{
    return -kTwoThirds * c.xndtn * (1 - c.mean.eo);
}

ModelResult sgp8Periodics(const Sgp8Common &c, const Sgp8Secular &s)
{
    const MeanElements &m = c.mean;
    const double em = s.em;
    const double am = twoThirdsPower(kXke / s.xn);
    if (!orbitIntact(am, em))
        return std::nullopt;

    // Kepler's equation.
    double zc2 = s.xmam + em * std::sin(s.xmam) * (1 + em * std::cos(s.xmam));
    double sine = 0, cose = 0, zc5 = 0;
    // Newton's method on E - e sin E = M, stopping on a change at or below the tolerance or after
    // kKeplerMaxSteps. sine, cose and zc5 = 1 / (1 - e cos E) stay those of the last zc2
    // evaluated, and the code below uses them.
    for (int step = 0; step < kKeplerMaxSteps; ++step) {
        sine = std::sin(zc2);
        cose = std::cos(zc2);
        zc5 = 1 / (1 - em * cose);
        const double cape = (s.xmam + em * sine - zc2) * zc5 + zc2;
        if (std::fabs(cape - zc2) <= kKeplerTolerance)
            break;
        zc2 = cape;
    }

    // Short-period preliminary quantities.
    const double beta2m = 1 - em * em;
    const double sinos = std::sin(s.omgasm);
    const double cosos = std::cos(s.omgasm);
    const double axnm = em * cosos;
    const double aynm = em * sinos;
    const double pm = am * beta2m;
    const double g1 = 1 / pm;
    const double g2 = 0.5 * kCk2 * g1;
    const double g3 = g2 * g1;
    const double beta = std::sqrt(beta2m);
    const double g4 = 0.25 * kA3ovk2 * c.sini;
    const double g5 = 0.25 * kA3ovk2 * g1;
    // True anomaly from E: sin f = beta sin E / (1 - e cos E) and cos f = (cos E - e) / (1 - e cos
    // E).
    const double snf = beta * sine * zc5;
    const double csf = (cose - em) * zc5;
    const double fm = arctan2(snf, csf);
    // sin and cos of f + g by the angle-sum identity, without another library call.
    const double snfg = snf * cosos + csf * sinos;
    const double csfg = csf * cosos - snf * sinos;
    const double sn2f2g = 2 * snfg * csfg;
    const double cs2f2g = 2 * csfg * csfg - 1;
    const double ecosf = em * csf;
    const double g10 = fm - s.xmam + em * snf;
    // Radius of the ellipse, p / (1 + e cos f).
    const double rm = pm / (1 + ecosf);
    const double aovr = am / rm;
    const double g13 = s.xn * aovr;
    const double g14 = -g13 * aovr;
    const double dr = g2 * (c.unmth2 * cs2f2g - 3 * m.x3thm1) - g4 * snfg;
    const double diwc = 3 * g3 * c.sini * cs2f2g - g5 * aynm;
    const double di = diwc * m.cosio;

    // Short-period periodics.
    const double sni2du =
        s.sini2 * (g3 * (0.5 * (1 - 7 * m.theta2) * sn2f2g - 3 * c.unm5th * g10)
                   - g5 * c.sini * csfg * (2 + ecosf))
        - 0.5 * g5 * m.theta2 * axnm / c.cosi2;
    const double xlamb = fm + s.omgasm + s.xnodes
                         + g3 * (0.5 * (1 + 6 * m.cosio - 7 * m.theta2) * sn2f2g
                                 - 3 * (c.unm5th + 2 * m.cosio) * g10)
                         + g5 * c.sini * (m.cosio * axnm / (1 + m.cosio) - (2 + ecosf) * csfg);
    const double y4 = s.sini2 * snfg + csfg * sni2du + 0.5 * snfg * c.cosi2 * di;
    const double y5 = s.sini2 * csfg - snfg * sni2du + 0.5 * csfg * c.cosi2 * di;
    const double r = rm + dr;
    const double rdot = s.xn * am * em * snf / beta + g14 * (2 * g2 * c.unmth2 * sn2f2g + g4 * csfg);
    const double rvdot = s.xn * am * am * beta / rm + g14 * dr + am * g13 * c.sini * diwc;

    // Orientation vectors.
    const double snlamb = std::sin(xlamb);
    const double cslamb = std::cos(xlamb);
    // The three direction components are built from lambda, y4 and y5. The square root needs y4^2
    // + y5^2 <= 1.
    double temp = 2 * (y5 * snlamb - y4 * cslamb);
    const double ux = y4 * temp + cslamb;
    const double vx = y5 * temp - snlamb;
    temp = 2 * (y5 * cslamb + y4 * snlamb);
    const double uy = -y4 * temp + snlamb;
    const double vy = -y5 * temp + cslamb;
    temp = 2 * std::sqrt(1 - y4 * y4 - y5 * y5);
    const double uz = y4 * temp;
    const double vz = y5 * temp;

    // Position is r along u; velocity adds the radial rate along u and rvdot along v.
    ModelState state;
    state.position = {r * ux, r * uy, r * uz, 0};
    state.velocity = {rdot * ux + rvdot * vx, rdot * uy + rvdot * vy, rdot * uz + rvdot * vz, 0};
    return checkedState(state);
}

// Names ending dtX, such as tsdtts, are relative rates X'/X; d20 = xndtn / 3 is that of n * a.
// Each relative rate follows from the power laws of the terms. c1 = 1.5 n alpha2^2 c0 gives c1dtc1
// = xndtn + 4 aldtal + c0dtc0, with aldtal the relative rate of sqrt(alpha2). Likewise psim2^3.5 =
// psi^-7 gives the -7 psdtps term.
Sgp8DragRates sgp8DragRates(const Sgp8Common &c)
{
    const MeanElements &m = c.mean;
    const double eo = m.eo, eosq = m.eosq, betao2 = m.betao2, aodp = m.aodp;
    const double eta = c.eta, eta2 = c.eta2, eeta = c.eeta, psim2 = c.psim2;
    const double alpha2 = c.alpha2, tsi = c.tsi, cosg = c.cosg, sing = c.sing;
    const double cos2g = c.cos2g, d1 = c.d1, d2 = c.d2, d3 = c.d3, d4 = c.d4, d5 = c.d5;
    const double b1 = c.b1, b2 = c.b2, b3 = c.b3, c0 = c.c0, c1 = c.c1, c4 = c.c4, c5 = c.c5;
    const double xndt = c.xndt, xndtn = c.xndtn, xgdt1 = c.rates.xgdt1;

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
    // Absolute rate of eta = e s tsi: (edot + e tsi'/tsi) s tsi.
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
    // xndt = c1 X, so its derivative is c1dtc1 * xndt + c1 X', with X' in d16.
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
    // Third derivative of the mean motion, by differentiating xnddt once more with the same
    // product rule. Sgp8::fitDrag uses it to solve for gamma and pp.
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
    // Positional initialisation, so the order must match the fields of Sgp8DragRates.
    return {edot, eddot, xnddt, xntrdt};
}

} // namespace velkora::orbit
