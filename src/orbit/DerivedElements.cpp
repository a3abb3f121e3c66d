/*
 * Computes an element set's tracker-day epoch, reference perigee, orbit size and drift rates once
 * its converted fields are filled. From those it gives the orbit phase and revolution number at a
 * given time.
 */
#include "orbit/DerivedElements.h"

#include "orbit/EarthModel.h"
#include "orbit/OrbitMath.h"

#include <cmath>

namespace velkora::orbit {

namespace {

constexpr double kDegToRadShort = kPiShort / 180;

double finiteOrZero(double value)
{
    return std::isfinite(value) ? value : 0;
}

double orbitsSincePerigee(const ElementSet &set, double trackerTime, double propagationShift)
{
    return (trackerTime - propagationShift - set.perigeeTime) * set.meanMotionRevPerDay;
}

} // namespace

double epochTrackerDays(double epoch)
{
    const double yy = std::trunc(epoch / 1000);
    // For example, 24001.5 has yy = 24 and gives 8760 + trunc(39/4) = 9 + 8031 + 1.5 = 16801.5.
    return 365 * yy + std::trunc((yy + 15) / 4) + 8031 + (epoch - 1000 * yy);
}

void computeDerivedValues(ElementSet &set)
{
    set.epochDays = epochTrackerDays(set.epoch);
    set.perigeeTime = set.epochDays;
    set.semiMajorAxis = 0;
    set.nodeDrift = 0;
    // These are reset first, so a set that fails the guard below keeps no values from an earlier
    // conversion.
    set.perigeeDrift = 0;

    const double n = set.meanMotionRevPerDay;
    const double e = set.eccentricity;
    // Written as negations so that a NaN mean motion or eccentricity also returns here.
    if (!(n > 0) || !(std::fabs(e) < 1))
        return;

    // With n = 15 rev/day, m0 = 270 puts the perigee 90/5400 day after the epoch, and m0 = 90 puts
    // it the same amount before.
    const double m0 = set.meanAnomalyDeg;
    // The reference perigee is the next one after the epoch in the second half
    // of the orbit, else the last one.
    const double perigee = m0 > 180 ? set.epochDays + (360 - m0) / (360 * n)
                                    : set.epochDays - m0 / (360 * n);
    if (std::isfinite(perigee))
        set.perigeeTime = perigee;
    const double a = 42220 * std::pow(n, -2.0 / 3.0) / kEarthRadiusKm;
    set.semiMajorAxis = finiteOrZero(a);

    const double i = set.inclinationDeg * kDegToRadShort;
    const double denominator = std::pow(a, 3.5) * std::pow(1 - e * e, 2);
    set.nodeDrift = finiteOrZero(-9.98 * std::cos(i) / denominator);
    set.perigeeDrift = finiteOrZero(5 * (5 * std::cos(i) * std::cos(i) - 1) / denominator);
}

double maPhase(const ElementSet &set, double trackerTime, double propagationShift)
{
    const double orbits = orbitsSincePerigee(set, trackerTime, propagationShift);
    // trunc keeps the sign of the fraction, so 2.5 orbits give 128 and -0.25 orbits give -64.
    return (orbits - std::trunc(orbits)) * 256;
}

double orbitNumber(const ElementSet &set, double trackerTime, double propagationShift)
{
    return orbitsSincePerigee(set, trackerTime, propagationShift) + set.revolutionAtEpoch;
}

} // namespace velkora::orbit
