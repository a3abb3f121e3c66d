#include "orbit/propagators/Sgp8Common.h"

#include "orbit/OrbitMath.h"
#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

std::optional<Sgp8Common> initialiseSgp8Common(const ElementSet &set)
{
    const auto mean = recoverMeanElements(set);
    if (!mean)
        return std::nullopt;
    Sgp8Common c;
    c.mean = *mean;
    c.rates = secularRates(c.mean);
    const MeanElements &m = c.mean;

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
    c.psim2 = std::fabs(1 / (1 - c.eta2));
    c.alpha2 = 1 + m.eosq;
    c.eeta = m.eo * c.eta;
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
    c.xndt = c.c1
             * (2 + c.eta2 * (3 + 34 * m.eosq) + 5 * c.eeta * (4 + c.eta2) + 8.5 * m.eosq
                + c.d1 * c.d2 * c.b1 + c.c4 * c.cos2g + c.c5 * c.sing);
    c.xndtn = c.xndt / m.xnodp;
    return c;
}

double linearEccentricityRate(const Sgp8Common &c)
{
    return -kTwoThirds * c.xndtn * (1 - c.mean.eo);
}

ModelResult sgp8Periodics(const Sgp8Common &c, const Sgp8Secular &s)
{
    const MeanElements &m = c.mean;
    const double em = s.em;

    // Kepler's equation.
    double zc2 = s.xmam + em * std::sin(s.xmam) * (1 + em * std::cos(s.xmam));
    double sine = 0, cose = 0, zc5 = 0;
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
    const double am = std::pow(kXke / s.xn, kTwoThirds);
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
    const double snf = beta * sine * zc5;
    const double csf = (cose - em) * zc5;
    const double fm = arctan2(snf, csf);
    const double snfg = snf * cosos + csf * sinos;
    const double csfg = csf * cosos - snf * sinos;
    const double sn2f2g = 2 * snfg * csfg;
    const double cs2f2g = 2 * csfg * csfg - 1;
    const double ecosf = em * csf;
    const double g10 = fm - s.xmam + em * snf;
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
    double temp = 2 * (y5 * snlamb - y4 * cslamb);
    const double ux = y4 * temp + cslamb;
    const double vx = y5 * temp - snlamb;
    temp = 2 * (y5 * cslamb + y4 * snlamb);
    const double uy = -y4 * temp + snlamb;
    const double vy = -y5 * temp + cslamb;
    temp = 2 * std::sqrt(1 - y4 * y4 - y5 * y5);
    const double uz = y4 * temp;
    const double vz = y5 * temp;

    ModelState state;
    state.position = {r * ux, r * uy, r * uz, 0};
    state.velocity = {rdot * ux + rvdot * vx, rdot * uy + rvdot * vy, rdot * uz + rvdot * vz, 0};
    return finiteOrNothing(state);
}

} // namespace velkora::orbit
