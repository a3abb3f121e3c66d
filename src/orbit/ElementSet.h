#pragma once
// One satellite's element set, as read from an element file and converted to
// the units the orbit models work in (radians, radians/minute, earth radii).

#include <cstdint>
#include <string>

namespace velkora::orbit {

// The orbit-model setting; it also decides how a zero B* is converted.
enum class OrbitModel { Sgp4Sdp4, Sgp8Sdp8 };

// The field values as written in the file (degrees, revolutions/day, the
// revolution number as printed). The conversion always starts from these, so
// the element display can write edited values back and reconvert.
struct RawElements {
    double epoch = 0;              // YYDDD.dddddddd
    int epochCentury = 0;          // the century an element message names; 0: the setting's
    double ndot2 = 0;              // first derivative of mean motion / 2, rev/day^2
    double nddot6Mantissa = 0;     // second derivative / 6: mantissa (already x 1e-5)
    int nddot6Power = 0;           //   and its power of ten
    double bstarMantissa = 0;      // B*: mantissa (already x 1e-5)
    int bstarPower = 0;            //   and its power of ten
    double inclination = 0;        // degrees
    double raan = 0;               // degrees
    double eccentricity = 0;
    double argPerigee = 0;         // degrees
    double meanAnomaly = 0;        // degrees
    double meanMotion = 0;         // revolutions/day
    double revolution = 0;         // revolution number at epoch, as written
    int elementSetNumber = 0;
};

// An element set keeps its name cut to this length.
inline constexpr std::size_t kMaxNameLength = 24;

struct ElementSet {
    std::string name;              // at most kMaxNameLength characters
    std::string line1, line2;      // at most 69 characters each; empty for AMSAT and OMM data
    std::uint32_t catalogueNumber = 0;
    std::string catalogueField;    // the five columns as written (Alpha-5 above 99,999)
    std::string designator;        // 8 characters
    std::string elementSetNumber;  // 3 digits; "000" for AMSAT data
    bool fromAmsatFile = false;    // AMSAT data keeps a zero B* under either model
    RawElements raw;

    // Converted values.
    double epoch = 0;              // as written, YYDDD.dddddddd
    double epochJD = 0;            // UTC Julian date
    double ndot2 = 0;              // radians/min^2
    double nddot6 = 0;             // radians/min^3
    double bstar = 0;              // 1/earth radii
    double inclination = 0, inclinationDeg = 0;
    double raan = 0, raanDeg = 0;
    double eccentricity = 0;
    double argPerigee = 0, argPerigeeDeg = 0;
    double meanAnomaly = 0, meanAnomalyDeg = 0;
    double meanMotion = 0;         // radians/min
    double meanMotionRevPerDay = 0;
    double revolutionAtEpoch = 0;  // the number in the file minus 0.5
    bool deepSpace = false;        // mean motion below 6.4 rev/day
    bool needsInitialisation = true;

    // Derived values.
    double epochDays = 0;          // epoch in tracker days
    double perigeeTime = 0;        // tracker days
    double semiMajorAxis = 0;      // earth radii
    double nodeDrift = 0;          // degrees/day
    double perigeeDrift = 0;       // degrees/day
};

} // namespace velkora::orbit
