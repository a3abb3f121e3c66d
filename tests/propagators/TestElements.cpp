/*
 * Builds element sets for the propagator tests, either from two element lines or from hand-given
 * values, and supplies two real deep-space sets. Every path ends in the same conversion with the
 * Sgp4Sdp4 setting; the model actually run is chosen later on the propagator.
 */
#include "TestElements.h"

#include "orbit/ElementConversion.h"

namespace velkora::orbit::test {

// Fills the raw fields from the two lines, then converts them; century only places the two-digit
// epoch year.
ElementSet elementsFromLines(const std::string &line1, const std::string &line2, int century)
{
    ElementSet set;
    extractNasaElements(set, line1, line2);
    convertElementSet(set, OrbitModel::Sgp4Sdp4, century);
    return set;
}

ElementSet elementsFromValues(double inclinationDeg, double raanDeg, double eccentricity,
                              double argPerigeeDeg, double meanAnomalyDeg, double revPerDay,
                              double bstar)
{
    ElementSet set;
    RawElements &raw = set.raw;
    // This is year 25, day 100.5, in the two-digit form; with century 2000 below it becomes 2025.
    raw.epoch = 25100.5;
    raw.inclination = inclinationDeg;
    raw.raan = raanDeg;
    raw.eccentricity = eccentricity;
    raw.argPerigee = argPerigeeDeg;
    raw.meanAnomaly = meanAnomalyDeg;
    raw.meanMotion = revPerDay;
    // The drag term goes straight into the mantissa field as given.
    raw.bstarMantissa = bstar;
    convertElementSet(set, OrbitModel::Sgp4Sdp4, 2000);
    return set;
}

} // namespace velkora::orbit::test

namespace velkora::orbit::test {

ElementSet ao10()
{
    return elementsFromLines("1 14129U 83058B   25192.43303499 -.00000115  00000+0  00000+0 0  9991",
                             "2 14129  26.5746 277.1771 6066072  20.9247 355.8407  2.05870077288479",
                             2000);
}

ElementSet goes14()
{
    return elementsFromLines("1 35491U 09033A   25178.61959669 -.00000075  00000+0  00000+0 0  9992",
                             "2 35491   0.7635  87.8462 0002313  68.8754 234.0812  1.00273529  3032",
                             2000);
}

} // namespace velkora::orbit::test
