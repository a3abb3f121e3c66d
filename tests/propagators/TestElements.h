#pragma once
// Element sets for the propagator tests, converted by the element reader's own conversion.

#include "orbit/ElementSet.h"

#include <string>

namespace velkora::orbit::test {

// century: the century that the two-digit epoch year belongs to.
ElementSet elementsFromLines(const std::string &line1, const std::string &line2, int century);

// A round orbit for cases built by hand: inclination, node, perigee and mean
// anomaly in degrees, mean motion in revolutions per day. Epoch 2025 day 100.
ElementSet elementsFromValues(double inclinationDeg, double raanDeg, double eccentricity,
                              double argPerigeeDeg, double meanAnomalyDeg, double revPerDay,
                              double bstar);

} // namespace velkora::orbit::test

namespace velkora::orbit::test {

// Real element sets (2025) of the deep-space kinds the report's cases leave out.
// AO-10: a 12-hour resonant orbit, e = 0.61.
ElementSet ao10();
// GOES 14: geostationary (24-hour resonance), inclination 0.76 degrees.
ElementSet goes14();

} // namespace velkora::orbit::test
