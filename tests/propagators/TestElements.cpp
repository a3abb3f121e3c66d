#include "TestElements.h"

#include "orbit/OrbitMath.h"
#include "orbit/OrbitTime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velkora::orbit::test {

namespace {

constexpr double kRadPerDeg = kPi / 180;
constexpr double kRevPerDayToRadPerMin = kTwoPi / 1440;

// Columns are 1-based and inclusive; blanks read as zeros.
double field(const std::string &line, int first, int last)
{
    std::string text = line.size() >= static_cast<size_t>(first)
                           ? line.substr(first - 1, last - first + 1)
                           : std::string();
    std::replace(text.begin(), text.end(), ' ', '0');
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
}

void convert(ElementSet &set, int century)
{
    const RawElements &raw = set.raw;
    set.epoch = raw.epoch;
    set.epochJD = julianDateOfEpoch(raw.epoch, century);
    set.ndot2 = raw.ndot2 * kTwoPi / (1440.0 * 1440.0);
    set.nddot6 = raw.nddot6Mantissa * std::pow(10.0, raw.nddot6Power) * kTwoPi
                 / (1440.0 * 1440.0 * 1440.0);
    set.bstar = raw.bstarMantissa * std::pow(10.0, raw.bstarPower);
    set.inclinationDeg = raw.inclination;
    set.inclination = raw.inclination * kRadPerDeg;
    set.raanDeg = raw.raan;
    set.raan = raw.raan * kRadPerDeg;
    set.eccentricity = raw.eccentricity;
    set.argPerigeeDeg = raw.argPerigee;
    set.argPerigee = raw.argPerigee * kRadPerDeg;
    set.meanAnomalyDeg = raw.meanAnomaly;
    set.meanAnomaly = raw.meanAnomaly * kRadPerDeg;
    set.meanMotionRevPerDay = raw.meanMotion;
    set.meanMotion = raw.meanMotion * kRevPerDayToRadPerMin;
    set.deepSpace = raw.meanMotion < 6.4;
    set.needsInitialisation = true;
}

} // namespace

ElementSet elementsFromLines(const std::string &line1, const std::string &line2, int century)
{
    ElementSet set;
    set.line1 = line1;
    set.line2 = line2;
    RawElements &raw = set.raw;
    raw.epoch = field(line1, 19, 32);
    raw.ndot2 = field(line1, 34, 43);
    raw.nddot6Mantissa = field(line1, 45, 50) * 1e-5;
    raw.nddot6Power = static_cast<int>(field(line1, 51, 52));
    raw.bstarMantissa = field(line1, 54, 59) * 1e-5;
    raw.bstarPower = static_cast<int>(field(line1, 60, 61));
    raw.inclination = field(line2, 9, 16);
    raw.raan = field(line2, 18, 25);
    raw.eccentricity = field(line2, 27, 33) * 1e-7;
    raw.argPerigee = field(line2, 35, 42);
    raw.meanAnomaly = field(line2, 44, 51);
    raw.meanMotion = field(line2, 53, 63);
    convert(set, century);
    return set;
}

ElementSet elementsFromValues(double inclinationDeg, double raanDeg, double eccentricity,
                              double argPerigeeDeg, double meanAnomalyDeg, double revPerDay,
                              double bstar)
{
    ElementSet set;
    RawElements &raw = set.raw;
    raw.epoch = 25100.5;
    raw.inclination = inclinationDeg;
    raw.raan = raanDeg;
    raw.eccentricity = eccentricity;
    raw.argPerigee = argPerigeeDeg;
    raw.meanAnomaly = meanAnomalyDeg;
    raw.meanMotion = revPerDay;
    raw.bstarMantissa = bstar;
    convert(set, 2000);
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
