/*
 * Reads squint files, whose lines give a satellite name, a mode and two attitude angles, and
 * computes the squint: the angle between a satellite's antenna axis and the direction to the
 * station. parseSquintEntries turns the text into entries. prepareSquint takes the entry whose
 * name matches an element set. For an attitude entry it turns the angles into the right ascension
 * and declination of the antenna axis, with node and perigee drifted to the reference day.
 * squintAngle then combines that state with one view of the satellite from the station.
 */
#include "orbit/Squint.h"

#include "orbit/EarthModel.h"
#include "orbit/ElementFields.h"
#include "orbit/OrbitMath.h"
#include "orbit/TextLines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace velkora::orbit {

namespace {

constexpr double kRad = kPiShort / 180;
// Keeps 1 - x² at 0.0001 or more in clampedArcsinDeg; in the earth-pointing case it caps the sine
// itself.
constexpr double kMaxSineSquared = 0.9999;
constexpr std::size_t kMaxSquintLines = 100000;

double sinDeg(double degrees) { return std::sin(degrees * kRad); }
double cosDeg(double degrees) { return std::cos(degrees * kRad); }

// Arcsine in degrees that stays finite when rounding takes |x| past 1.
double clampedArcsinDeg(double x)
{
    // At x = 1 the root is 0.01, so the result is atan(100), about 89.4 degrees, rather than
    // infinite.
    return std::atan(x / std::sqrt(1 - std::min(x * x, kMaxSineSquared))) * kDegPerRadShort;
}

std::vector<std::string_view> splitAtCommas(std::string_view text)
{
    std::vector<std::string_view> fields;
    // Empty fields are kept: "a,,b" gives "a", "" and "b", and text without a comma gives one
    // field, so fields[0] always exists.
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        fields.push_back(text.substr(0, comma));
    fields.push_back(text);
    return fields;
}

bool startsWithNow(std::string_view mode)
{
    if (mode.size() < 3)
        return false;
    // Only the first three letters count, in any case, so "NOW" and "Nowadays" both name the
    // current day.
    for (std::size_t i = 0; i < 3; ++i)
        if (std::tolower(static_cast<unsigned char>(mode[i])) != "now"[i])
            return false;
    return true;
}

// DDMMYYYY
bool parseDate(std::string_view text, SquintEntry &entry)
{
    // Exactly eight digits are accepted: "13122026" is 13 December 2026. The day is checked only
    // against 31, whatever the month.
    if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    entry.day = *parseInteger(text.substr(0, 2));
    entry.month = *parseInteger(text.substr(2, 2));
    entry.year = *parseInteger(text.substr(4, 4));
    return entry.day >= 1 && entry.day <= 31 && entry.month >= 1 && entry.month <= 12;
}

SquintEntry parseEntry(std::string_view name, std::string_view rest)
{
    SquintEntry entry;
    entry.name = std::string(name);
    const std::vector<std::string_view> fields = splitAtCommas(rest);
    const std::string_view mode = trimBlanks(fields[0]);
    if (mode == "v") {
        entry.mode = SquintMode::EarthPointing;
        return entry;
    }
    // A "-" mode or a line with fewer than three fields leaves the entry in its default mode.
    if (mode == "-" || fields.size() < 3)
        return entry;
    entry.referenceNow = startsWithNow(mode);
    const auto alon = parseReal(trimBlanks(fields[1]));
    // Only the first six characters of the latitude field are read.
    const auto alat = parseReal(trimBlanks(fields[2].substr(0, 6)));
    // The mode becomes Attitude only when there is a reference day, current or a valid date, and
    // both angles are readable.
    if ((entry.referenceNow || parseDate(mode, entry)) && alon && alat) {
        entry.mode = SquintMode::Attitude;
        entry.alon = *alon;
        entry.alat = *alat;
    }
    return entry;
}

// Whole days since 1978-01-01 of an element set's epoch date (20YY).
double epochDayNumber(double epoch)
{
    const double yy = std::trunc(epoch / 1000);
    // Example: 26347.5 gives yy 26 and day 347; the loop below subtracts January to November and
    // leaves day 13 of month 12.
    int dayOfYear = static_cast<int>(std::clamp(std::trunc(epoch - 1000 * yy), 0.0, 366.0));
    // Leap years are judged by yy alone, taken as 20yy.
    const bool leap = std::fmod(yy, 4) == 0;
    const std::array<int, 12> monthLength = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int month = 1;
    while (month < 12 && dayOfYear > monthLength[month - 1])
        dayOfYear -= monthLength[static_cast<std::size_t>(month++ - 1)];
    // The year is clamped so that its conversion to int stays in range whatever the epoch field
    // held.
    return squintDayNumber(dayOfYear, month, static_cast<int>(std::clamp(2000 + yy, -1e6, 1e6)));
}

// A drifted angle brought back once into 0..360.
double wrapOnce(double degrees)
{
    // Only one step of 360 is applied: 370 becomes 10 and -10 becomes 350.
    if (degrees > 359.99)
        return degrees - 360;
    if (degrees < 0)
        return degrees + 360;
    return degrees;
}

} // namespace

double squintDayNumber(int day, int month, int year)
{
    double y = year - 1900;
    // January and February count as months 14 and 15 of the year before. Example: 1 January 1978
    // gives y 77 and m 14, so 28124 + 428 + 1 - 28553 = 0, the start of tracker time.
    double m = month + 1;
    if (m < 4) {
        y -= 1;
        m += 12;
    }
    return std::trunc(365.25 * y) + std::trunc(30.6001 * m) + day - 28553;
}

std::vector<SquintEntry> parseSquintEntries(std::string_view text)
{
    std::vector<SquintEntry> entries;
    for (const std::string &line : splitLines(text, kMaxSquintLines)) {
        const std::size_t comma = line.find(',');
        // Lines starting with ';' and lines without a comma are passed over.
        if (line.starts_with(';') || comma == std::string::npos)
            continue;
        entries.push_back(parseEntry(std::string_view(line).substr(0, comma), std::string_view(line).substr(comma + 1)));
    }
    return entries;
}

std::optional<std::vector<SquintEntry>> readSquintFile(const std::string &path)
{
    const auto bytes = readFileBytes(path);
    // An unreadable file gives nullopt; a readable file without entries gives an empty list.
    if (!bytes)
        return std::nullopt;
    return parseSquintEntries(*bytes);
}

SquintState prepareSquint(const std::vector<SquintEntry> &entries, const ElementSet &set, double today)
{
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const SquintEntry &e) { return e.name == set.name; });
    // Without a match the mode is None; an entry whose mode is not Attitude keeps that mode and
    // needs no directions.
    if (entry == entries.end() || entry->mode != SquintMode::Attitude)
        return {entry == entries.end() ? SquintMode::None : entry->mode};

    const double referenceDay = entry->referenceNow ? std::floor(today) : squintDayNumber(entry->day, entry->month, entry->year);
    // Days from the epoch date to the reference day; node and perigee are advanced by their drift
    // rates over this span.
    const double dt = referenceDay - epochDayNumber(set.epoch);
    const double node = wrapOnce(set.raanDeg + set.nodeDrift * dt);
    const double perigee = wrapOnce(set.argPerigeeDeg + set.perigeeDrift * dt);

    const double i = set.inclinationDeg;
    const double a = 450 - perigee - entry->alon;
    // sinDec and cosX follow the sine and cosine rules of a spherical triangle built from i, alat
    // and the angle a.
    const double sinDec = cosDeg(i) * sinDeg(entry->alat) + sinDeg(i) * cosDeg(entry->alat) * cosDeg(a);
    const double declination = arcsin(sinDec) * kDegPerRadShort;
    const double cosX = (sinDeg(entry->alat) - sinDec * cosDeg(i)) / (cosDeg(declination) * sinDeg(i));
    double x = 90 - arcsin(cosX) * kDegPerRadShort;
    // When sin a is negative, x is taken on the other side, as 360 - x.
    if (sinDeg(a) < 0)
        x = 360 - x;
    double rightAscension = x + node - 90;
    // trunc keeps the sign, so -10 stays -10 here, and the next step turns it into 170.
    rightAscension -= 360 * std::trunc(rightAscension / 360);
    // The antenna direction is the opposite of the attitude axis.
    rightAscension += rightAscension >= 180 ? -180 : 180;

    // A non-finite direction gives the default state instead of Attitude.
    if (!std::isfinite(rightAscension) || !std::isfinite(declination))
        return {};
    // The declination is negated to match the 180-degree turn above, giving the opposite
    // direction; both values are stored in radians.
    return {SquintMode::Attitude, rightAscension * kRad, -declination * kRad};
}

std::optional<double> squintAngle(const SquintState &state, const SquintView &view)
{
    double squint = 0;
    switch (state.mode) {
    case SquintMode::None:
        return std::nullopt;
    case SquintMode::EarthPointing:
        // The off-nadir angle of the station.
        squint = arcsin(std::min(cosDeg(view.elevation) * kEarthRadiusKm / view.distanceFromCentre, kMaxSineSquared))
                 * kDegPerRadShort;
        break;
    case SquintMode::Attitude: {
        const double lat = view.stationLatitude;
        // Elevation and azimuth are turned into the declination of the line of sight; the 1e-5
        // makes s 0.99999 instead of 1 when elevation and latitude are both 90.
        const double s = sinDeg(view.elevation) * sinDeg(lat) + cosDeg(view.elevation) * cosDeg(lat) * cosDeg(view.azimuth) - 1e-5;
        const double declination = clampedArcsinDeg(s);
        const double cosH = (sinDeg(view.elevation) - sinDeg(lat) * sinDeg(declination)) / (cosDeg(lat) * cosDeg(declination));
        double hourAngle = 90 - clampedArcsinDeg(cosH);
        // Azimuths below 180 lie east of the meridian, so the hour angle becomes 360 - h.
        if (view.azimuth < 180)
            hourAngle = 360 - hourAngle;
        const double t = view.trackerTime;
        const double d = std::trunc(t);
        // Local sidereal time in degrees: the day's fraction, less propagationShift, at 360.985647
        // per day, plus 0.985647335 per whole day, plus 100.2907 and the station longitude.
        const double sidereal = (t - view.propagationShift - d) * 360.985647 + d * 0.985647335 + 100.2907 + view.stationLongitude;
        // cosQ is the cosine of the angle between the antenna axis and the line of sight, whose
        // right ascension is the sidereal time minus the hour angle.
        const double cosQ = std::sin(state.antennaDeclination) * sinDeg(declination)
                            + std::cos(state.antennaDeclination) * cosDeg(declination)
                                  * std::cos(state.antennaRightAscension - (sidereal - hourAngle) * kRad);
        // 90 minus the arcsine turns that cosine into the angle itself.
        squint = 90 - clampedArcsinDeg(cosQ);
        break;
    }
    }
    // A non-finite angle is reported as no squint.
    if (!std::isfinite(squint))
        return std::nullopt;
    return squint;
}

} // namespace velkora::orbit
