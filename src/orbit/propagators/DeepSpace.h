#pragma once
// The deep-space routine shared by SDP4 and SDP8: lunar and solar secular and
// periodic perturbations, and the resonance effects of the earth's gravity on
// 12-hour and 24-hour orbits, integrated numerically in steps of 720 minutes.

#include "orbit/propagators/MeanElements.h"
#include "orbit/propagators/SineCosine.h"

#include <limits>
#include <optional>

namespace velkora::orbit {

// The elements that the deep-space secular and periodic parts update in place.
struct DeepSpaceElements {
    double xll = 0;     // mean anomaly (before the periodics: the secular mean anomaly)
    double omgasm = 0;  // argument of perigee
    double xnodes = 0;  // right ascension of the node
    double em = 0;      // eccentricity
    double xinc = 0;    // inclination
    SineCosine xincSc;  // its sine and cosine, set with it by the secular terms
    double xn = 0;      // mean motion
};

class DeepSpace {
public:
    // epoch is the element set's epoch as written (YYDDD.dddddddd).
    void initialise(const MeanElements &mean, const SecularRates &rates, double epoch);

    // Lunar-solar secular terms and resonance: sets em and xinc, updates xll,
    // omgasm and xnodes, and sets xn when the orbit is resonant. False when the
    // resonance integration cannot reach tsince.
    bool secular(double tsince, DeepSpaceElements &el);

    // Sines and cosines the periodics find on the way.
    struct PeriodicAngles {
        SineCosine inclination;
        // The node's, where Lyddane's form gives the node from them.
        std::optional<SineCosine> node;
    };

    // Lunar-solar periodics applied to em, xinc, omgasm, xnodes and xll.
    PeriodicAngles periodics(double tsince, DeepSpaceElements &el) const;

    // Whether the orbit is in one of the resonance windows (12 or 24 hours).
    bool resonant() const { return resonant_; }

    // How often the lunar orientation terms were computed (they are kept while
    // the epoch day stays the same).
    long lunarTermUpdates() const { return lunarTermUpdates_; }

private:
    // Coefficients of one perturbing body (sun or moon).
    struct BodyTerms {
        SineCosine zmo;                   // of the mean anomaly at epoch
        double zn = 0, ze = 0;            // mean motion, eccentricity
        double se = 0, si = 0, sl = 0, sgh = 0, sh = 0;   // secular rates
        double e2 = 0, e3 = 0, i2 = 0, i3 = 0, l2 = 0, l3 = 0, l4 = 0;
        double gh2 = 0, gh3 = 0, gh4 = 0, h2 = 0, h3 = 0; // periodic coefficients
    };
    // Orientation of a body's orbit relative to the equator and the satellite's node.
    struct BodyGeometry {
        double zcosg, zsing, zcosi, zsini, zcosh, zsinh, cc, zn, ze, zmo;
    };
    // Moon's orbit for one epoch day.
    struct LunarDay {
        double day = std::numeric_limits<double>::quiet_NaN();
        double zcosil = 0, zsinil = 0, zsinhl = 0, zcoshl = 0, zcosgl = 0, zsingl = 0;
        double zmol = 0, zmos = 0;
    };
    struct Rates {
        double xndot, xnddt, xldot;
    };

    BodyTerms bodyTerms(const BodyGeometry &body, double cosomo, double sinomo) const;
    void updateLunarDay(double day);
    void initialiseResonance(const SecularRates &rates);
    Rates resonanceRates() const;
    void integrationStep(double delt);
    bool integrateResonance(double t, double &xn, double &xl);
    struct PeriodicSums {
        double pe, pinc, pl, pgh, ph;
    };
    static void addBodyPeriodics(const BodyTerms &body, double t, PeriodicSums &sums);

    // Epoch values.
    double eq_ = 0, eqsq_ = 0, rteqsq_ = 0, bsq_ = 0, xqncl_ = 0, xnq_ = 0, aqnv_ = 0;
    double xmao_ = 0, xnodeo_ = 0, omegaq_ = 0, siniq_ = 0, cosiq_ = 0, cosq2_ = 0;
    double omgdt_ = 0, thgr_ = 0;

    LunarDay lunar_;
    long lunarTermUpdates_ = 0;
    BodyTerms sun_, moon_;
    double sse_ = 0, ssi_ = 0, ssl_ = 0, ssg_ = 0, ssh_ = 0;

    // Resonance.
    bool resonant_ = false, synchronous_ = false;
    double d2201_ = 0, d2211_ = 0, d3210_ = 0, d3222_ = 0, d4410_ = 0, d4422_ = 0;
    double d5220_ = 0, d5232_ = 0, d5421_ = 0, d5433_ = 0;
    double del1_ = 0, del2_ = 0, del3_ = 0;
    double xlamo_ = 0, xfact_ = 0;
    // Integrator state: time reached, mean longitude and mean motion there,
    // and the rates there (each state's are computed once: calls a few
    // minutes apart all start from the same state).
    double atime_ = 0, xli_ = 0, xni_ = 0;
    Rates rates_{}, epochRates_{};
};

} // namespace velkora::orbit
