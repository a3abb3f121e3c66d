/*
 * Converts between Maidenhead grid locators and latitude/longitude in degrees. isValidLocator
 * checks the length and the range of each character. locatorToPosition validates first, then adds
 * up the field, square and sub-square steps. positionToLocator goes the other way: it scales the
 * position into 18 fields each way and takes whole parts and fractions in turn.
 */
#include "orbit/Maidenhead.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace velkora::orbit {

namespace {

char upper(char c)
{
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool inRange(char c, char first, char last)
{
    return c >= first && c <= last;
}

// Number of the character within its field: letters from "A", digits from "0".
int ordinal(char c)
{
    c = upper(c);
    // Digits sort below 'A', so one comparison tells the two kinds apart. For example, 'k' becomes
    // 'K' and gives 10, and '7' gives 7.
    return c >= 'A' ? c - 'A' : c - '0';
}

} // namespace

bool isValidLocator(std::string_view locator)
{
    if (locator.size() != 4 && locator.size() != 6)
        return false;
    for (std::size_t i = 0; i < locator.size(); ++i) {
        const char c = upper(locator[i]);
        // Characters 1-2 are the 18 fields (A..R), 3-4 are the ten squares (0..9) and 5-6 are the
        // 24 sub-squares (A..X).
        const bool ok = i < 2 ? inRange(c, 'A', 'R') : i < 4 ? inRange(c, '0', '9') : inRange(c, 'A', 'X');
        if (!ok)
            return false;
    }
    return true;
}

std::optional<GeoPosition> locatorToPosition(std::string_view locator)
{
    if (!isValidLocator(locator))
        return std::nullopt;
    const bool subSquare = locator.size() == 6;
    const int c5 = subSquare ? ordinal(locator[4]) : 0;
    const int c6 = subSquare ? ordinal(locator[5]) : 0;
    GeoPosition position;
    // Steps are 20 degrees a field, 2 a square and 1/12 a sub-square, and 0.042 is about half a
    // sub-square. For "JO62", 20*9 + 2*6 - 180 + 0.042 = 12.042.
    position.longitude = 20.0 * ordinal(locator[0]) + 2.0 * ordinal(locator[2]) + c5 / 12.0 - 180 + 0.042;
    // West longitudes come out negative here and are moved into 0..360.
    if (position.longitude < 0)
        position.longitude += 360;
    position.latitude = 10.0 * ordinal(locator[1]) + ordinal(locator[3]) + c6 / 24.0 - 90 + 0.021;
    return position;
}

std::string positionToLocator(double latitude, double longitude, int characters)
{
    if (!std::isfinite(latitude) || !std::isfinite(longitude))
        return {};
    if (longitude > 180)
        longitude -= 360;
    // The grid covers [0, 18) fields each way; the poles and 180 degrees
    // belong to the last field.
    const double x = std::clamp(longitude / 20 + 9, 0.0, std::nextafter(18.0, 0.0));
    const double y = std::clamp(latitude / 10 + 9, 0.0, std::nextafter(18.0, 0.0));
    const auto frac = [](double v) { return v - std::trunc(v); };
    std::string text;
    text += static_cast<char>('A' + static_cast<int>(x));
    text += static_cast<char>('A' + static_cast<int>(y));
    text += static_cast<char>('0' + static_cast<int>(10 * frac(x)));
    text += static_cast<char>('0' + static_cast<int>(10 * frac(y)));
    // Any count other than 6 yields the 4-character form.
    if (characters == 6) {
        text += static_cast<char>('A' + static_cast<int>(24 * frac(10 * frac(x))));
        text += static_cast<char>('A' + static_cast<int>(24 * frac(10 * frac(y))));
    }
    return text;
}

} // namespace velkora::orbit
