#include "orbit/propagators/Sgp4Common.h"

#include "orbit/propagators/ModelConstants.h"

#include <cmath>

namespace velkora::orbit {

namespace {

// Perigee heights (km) below which s follows the perigee, and at or below
// which s is held at its floor.
constexpr double kLowPerigeeKm = 156;
constexpr double kVeryLowPerigeeKm = 98;
constexpr double kSBelowPerigeeKm = 78;
constexpr double kSFloorKm = 20;
constexpr double kQ0Km = 120;

} // namespace

std::optional<Sgp4Common> initialiseSgp4Common(const ElementSet &set)
{
    const auto mean = recoverMeanElements(set);
    if (!mean)
        return std::nullopt;
    Sgp4Common c;
    c.mean = *mean;
    c.rates = secularRates(c.mean);
    const MeanElements &m = c.mean;

    double s4 = kS;
    double qoms24 = kQoms2t;
    const double perige = (m.aodp * (1 - m.eo) - 1) * kEarthRadiusKm;
    if (perige < kLowPerigeeKm) {
        double sKm = perige <= kVeryLowPerigeeKm ? kSFloorKm : perige - kSBelowPerigeeKm;
        qoms24 = std::pow((kQ0Km - sKm) / kEarthRadiusKm, 4);
        s4 = sKm / kEarthRadiusKm + 1;
    }
    c.s4 = s4;

    c.tsi = 1 / (m.aodp - s4);
    c.eta = m.aodp * m.eo * c.tsi;
    c.etasq = c.eta * c.eta;
    c.eeta = m.eo * c.eta;
    const double psisq = std::fabs(1 - c.etasq);
    c.coef = qoms24 * std::pow(c.tsi, 4);
    c.coef1 = c.coef / std::pow(psisq, 3.5);
    const double c2 = c.coef1 * m.xnodp
                      * (m.aodp * (1 + 1.5 * c.etasq + c.eeta * (4 + c.etasq))
                         + 0.75 * kCk2 * c.tsi / psisq * m.x3thm1 * (8 + 3 * c.etasq * (8 + c.etasq)));
    c.c1 = m.bstar * c2;
    c.sinio = std::sin(m.xincl);
    c.x1mth2 = 1 - m.theta2;
    c.c4 = 2 * m.xnodp * c.coef1 * m.aodp * m.betao2
           * (c.eta * (2 + 0.5 * c.etasq) + m.eo * (0.5 + 2 * c.etasq)
              - 2 * kCk2 * c.tsi / (m.aodp * psisq)
                    * (-3 * m.x3thm1 * (1 - 2 * c.eeta + c.etasq * (1.5 - 0.5 * c.eeta))
                       + 0.75 * c.x1mth2 * (2 * c.etasq - c.eeta * (1 + c.etasq))
                             * std::cos(2 * m.omegao)));
    c.xnodcf = 3.5 * m.betao2 * c.rates.xhdt1 * c.c1;
    c.t2cof = 1.5 * c.c1;
    c.xlcof = 0.125 * kA3ovk2 * c.sinio * (3 + 5 * m.cosio) / (1 + m.cosio);
    c.aycof = 0.25 * kA3ovk2 * c.sinio;
    c.x7thm1 = 7 * m.theta2 - 1;
    return c;
}

ModelResult sgp4Periodics(const Sgp4Common &c, const Sgp4Secular &s)
{
    if (!orbitIntact(s.a, s.e))
        return std::nullopt;
    const double rootA = std::sqrt(s.a);
    const double xn = kXke / (s.a * rootA);

    // Long-period periodics.
    const double axn = s.e * s.omega.cos;
    double temp = 1 / (s.a * (1 - s.e * s.e));
    const double xll = temp * c.xlcof * axn;
    const double aynl = temp * c.aycof;
    const double ayn = s.e * s.omega.sin + aynl;

    // Kepler's equation, solved for the eccentric longitude. Each step turns
    // the previous sine and cosine by the step instead of evaluating them
    // anew; only these reach the result, so the angle needs no reduction.
    const double capu = s.xlMinusNode + xll;
    double epw = capu;
    SineCosine ep = turned(s.xlMinusNodeSc, xll);
    double temp3 = 0, temp4 = 0, temp5 = 0, temp6 = 0;
    for (int step = 1;; ++step) {
        temp3 = axn * ep.sin;
        temp4 = ayn * ep.cos;
        temp5 = axn * ep.cos;
        temp6 = ayn * ep.sin;
        // Newton's step is residual / slope; whether it is small enough is
        // known before the division, which only a further step needs.
        const double residual = capu - temp4 + temp3 - epw;
        const double slope = 1 - temp5 - temp6;
        if (std::fabs(residual) <= kKeplerTolerance * std::fabs(slope) || step == kKeplerMaxSteps)
            break;
        const double next = residual / slope + epw;
        ep = turned(ep, next - epw);
        epw = next;
    }
    const double sinepw = ep.sin, cosepw = ep.cos;

    // Short-period preliminary quantities.
    const double ecose = temp5 + temp6;
    const double esine = temp3 - temp4;
    const double elsq = axn * axn + ayn * ayn;
    temp = 1 - elsq;
    const double pl = s.a * temp;
    const double r = s.a * (1 - ecose);
    double temp1 = 1 / r;
    const double rdot = kXke * rootA * esine * temp1;
    const double betal = std::sqrt(temp);
    const double rfdot = kXke * rootA * betal * temp1; // sqrt(pl) = sqrt(a) betal
    double temp2 = s.a * temp1;
    temp3 = 1 / (1 + betal);
    const double cosu = temp2 * (cosepw - axn + ayn * esine * temp3);
    const double sinu = temp2 * (sinepw - ayn - axn * esine * temp3);
    const double sin2u = 2 * sinu * cosu;
    const double cos2u = 2 * cosu * cosu - 1;
    temp = 1 / pl;
    temp1 = kCk2 * temp;
    temp2 = temp1 * temp;

    // Short-period periodics.
    const MeanElements &m = c.mean;
    const double rk = r * (1 - 1.5 * temp2 * betal * m.x3thm1) + 0.5 * temp1 * c.x1mth2 * cos2u;
    // sinu and cosu lie on the unit circle (an identity of the ellipse), so
    // the argument of latitude is turned without being computed.
    const SineCosine uk = turned({sinu, cosu}, -0.25 * temp2 * c.x7thm1 * sin2u);
    const SineCosine nok = turned(s.xnode, 1.5 * temp2 * m.cosio * sin2u);
    const SineCosine ik = turned(s.xinc, 1.5 * temp2 * m.cosio * c.sinio * cos2u);
    const double rdotk = rdot - xn * temp1 * c.x1mth2 * sin2u;
    const double rfdotk = rfdot + xn * temp1 * (c.x1mth2 * cos2u + 1.5 * m.x3thm1);

    // Orientation vectors.
    const double sinuk = uk.sin, cosuk = uk.cos;
    const double sinik = ik.sin, cosik = ik.cos;
    const double sinnok = nok.sin, cosnok = nok.cos;
    const double xmx = -sinnok * cosik;
    const double xmy = cosnok * cosik;
    const double ux = xmx * sinuk + cosnok * cosuk;
    const double uy = xmy * sinuk + sinnok * cosuk;
    const double uz = sinik * sinuk;
    const double vx = xmx * cosuk - cosnok * sinuk;
    const double vy = xmy * cosuk - sinnok * sinuk;
    const double vz = sinik * cosuk;

    ModelState state;
    state.position = {rk * ux, rk * uy, rk * uz, 0};
    state.velocity = {rdotk * ux + rfdotk * vx, rdotk * uy + rfdotk * vy, rdotk * uz + rfdotk * vz, 0};
    return checkedState(state);
}

} // namespace velkora::orbit
