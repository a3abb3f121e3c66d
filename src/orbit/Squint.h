#pragma once
// Squint: the angle between a satellite's antenna axis and the direction to
// the station, from the satellite's attitude in Squint.SQF.

#include "orbit/ElementSet.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkora::orbit {

enum class SquintMode {
    None,           // "-": no squint
    EarthPointing,  // "v": the antennas point at the earth's centre
    Attitude,       // a reference date and the attitude angles ALON, ALAT
};

struct SquintEntry {
    std::string name;
    SquintMode mode = SquintMode::None;
    bool referenceNow = false;     // "now": the reference day is today
    int day = 0, month = 0, year = 0;
    double alon = 0, alat = 0;     // degrees
};

// Lines "name,v" or "name,mode,ALON,ALAT" with mode "-", "now" or DDMMYYYY;
// ";" starts a comment line. A line without a comma is ignored; an entry
// whose date or angles cannot be read gets no squint.
std::vector<SquintEntry> parseSquintEntries(std::string_view text);
// Nothing when the file cannot be read.
std::optional<std::vector<SquintEntry>> readSquintFile(const std::string &path);

struct SquintState {
    SquintMode mode = SquintMode::None;
    double antennaRightAscension = 0;  // radians; direction opposite to the attitude axis
    double antennaDeclination = 0;     // radians
};

// When a satellite becomes current: its entry (exact name) and, for an
// attitude, the antenna direction at the reference day. today: tracker days.
SquintState prepareSquint(const std::vector<SquintEntry> &entries, const ElementSet &set, double today);

struct SquintView {
    double elevation = 0, azimuth = 0;          // degrees, from the look angles
    double distanceFromCentre = 0;              // km
    double stationLatitude = 0, stationLongitude = 0; // degrees
    double trackerTime = 0, propagationShift = 0;
};

// Squint in degrees; nothing without squint data or when the geometry fails.
std::optional<double> squintAngle(const SquintState &state, const SquintView &view);

// Whole days since 1978-01-01 of a calendar date.
double squintDayNumber(int day, int month, int year);

} // namespace velkora::orbit
