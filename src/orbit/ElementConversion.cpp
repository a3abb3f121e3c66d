/*
 * Turns the fixed columns of a NASA two-line pair into raw field values, then converts raw values
 * into the units the orbit models use. Keeping the two steps apart lets a set be reconverted from
 * its raw values alone, for example under another orbit model. The converted fields must all be
 * set before computeDerivedValues runs, because it reads them.
 */
#include "orbit/ElementConversion.h"

#include "orbit/CatalogueNumber.h"
#include "orbit/DerivedElements.h"
#include "orbit/ElementFields.h"
#include "orbit/OrbitMath.h"
#include "orbit/OrbitTime.h"

namespace velkora::orbit {

namespace {

constexpr std::size_t kMaxElementLineLength = 69;
constexpr double kMinutesPerDay = 1440;
constexpr double kDegToRad = kPi / 180;
constexpr double kRevPerDayToRadPerMin = kTwoPi / kMinutesPerDay;
// Below this mean motion (rev/day, a period above 225 minutes) the deep-space models apply.
constexpr double kDeepSpaceMeanMotion = 6.4;
// The SGP8 drag terms must not be formed from an exactly zero B*.
constexpr double kSgp8ZeroBstarMantissa = 0.1;

double scaled(double mantissa, int powerOfTen)
{
    return mantissa * power(10, powerOfTen);
}

} // namespace

void extractNasaElements(ElementSet &set, std::string_view line1, std::string_view line2)
{
    set.line1 = std::string(line1.substr(0, kMaxElementLineLength));
    set.line2 = std::string(line2.substr(0, kMaxElementLineLength));
    // Columns 3 to 7 are kept as written; a field that is neither digits nor Alpha-5 gives
    // catalogue number 0.
    set.catalogueField = std::string(columnText(line1, 3, 5));
    set.catalogueNumber = parseCatalogueField(columnText(line1, 3, 5)).value_or(0);
    set.designator = std::string(columnText(line1, 10, 8));
    set.fromAmsatFile = false;

    RawElements &raw = set.raw;
    raw.epoch = realField(line1, 19, 14);
    raw.ndot2 = realField(line1, 34, 10);
    // The mantissa columns carry an assumed leading decimal point, hence the 1e-5; the power of
    // ten follows in its own two columns.
    raw.nddot6Mantissa = realField(line1, 45, 6) * 1e-5;
    raw.nddot6Power = integerField(line1, 51, 2);
    raw.bstarMantissa = realField(line1, 54, 6) * 1e-5;
    raw.bstarPower = integerField(line1, 60, 2);
    // The element set number has four columns; only the last three are read.
    raw.elementSetNumber = integerField(line1, 66, 3);
    set.elementSetNumber = threeDigits(raw.elementSetNumber);

    raw.inclination = realField(line2, 9, 8);
    raw.raan = realField(line2, 18, 8);
    // The eccentricity is written without its decimal point, so "0006703" reads 0.0006703.
    raw.eccentricity = realField(line2, 27, 7) * 1e-7;
    raw.argPerigee = realField(line2, 35, 8);
    raw.meanAnomaly = realField(line2, 44, 8);
    raw.meanMotion = realField(line2, 53, 11);
    raw.revolution = realField(line2, 64, 5);
}

void convertElementSet(ElementSet &set, OrbitModel model, int century)
{
    const RawElements &raw = set.raw;
    set.epoch = raw.epoch;
    // A century named by the element message takes precedence over the setting.
    set.epochJD = julianDateOfEpoch(raw.epoch, raw.epochCentury ? raw.epochCentury : century);

    double bstarMantissa = raw.bstarMantissa;
    // Under SGP8/SDP8, a zero B* from a two-line file becomes 0.1 times ten to its power; AMSAT
    // data keeps zero.
    if (model == OrbitModel::Sgp8Sdp8 && bstarMantissa == 0 && !set.fromAmsatFile)
        bstarMantissa = kSgp8ZeroBstarMantissa;
    set.bstar = scaled(bstarMantissa, raw.bstarPower);
    // rev/day^2 becomes radians/min^2 by multiplying by 2 pi over 1440 squared; nddot6 is divided
    // by 1440 cubed instead.
    set.ndot2 = raw.ndot2 * kTwoPi / (kMinutesPerDay * kMinutesPerDay);
    set.nddot6 = scaled(raw.nddot6Mantissa, raw.nddot6Power) * kTwoPi
                 / (kMinutesPerDay * kMinutesPerDay * kMinutesPerDay);

    set.inclinationDeg = raw.inclination;
    set.inclination = raw.inclination * kDegToRad;
    set.raanDeg = raw.raan;
    set.raan = raw.raan * kDegToRad;
    set.eccentricity = raw.eccentricity;
    set.argPerigeeDeg = raw.argPerigee;
    set.argPerigee = raw.argPerigee * kDegToRad;
    set.meanAnomalyDeg = raw.meanAnomaly;
    set.meanAnomaly = raw.meanAnomaly * kDegToRad;
    set.meanMotionRevPerDay = raw.meanMotion;
    set.meanMotion = raw.meanMotion * kRevPerDayToRadPerMin;
    set.revolutionAtEpoch = raw.revolution - 0.5;

    set.deepSpace = raw.meanMotion < kDeepSpaceMeanMotion;
    set.needsInitialisation = true;
    // This runs last because it reads the converted epoch, mean motion, eccentricity, mean anomaly
    // and inclination.
    computeDerivedValues(set);
}

} // namespace velkora::orbit
