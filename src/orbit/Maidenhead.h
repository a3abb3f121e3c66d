#pragma once
// Maidenhead grid locators.

#include <optional>
#include <string>
#include <string_view>

namespace velkora::orbit {

struct GeoPosition {
    double latitude = 0;   // degrees north
    double longitude = 0;  // degrees east, 0..360
};

// Letters A..R, two digits, and for 6 characters letters A..X; any case.
bool isValidLocator(std::string_view locator);

// The centre of the sub-square of a 4- or 6-character locator; a 4-character
// one counts as sub-square "AA" (complete it with "LL" for the centre of the
// square). Nothing for an invalid locator.
std::optional<GeoPosition> locatorToPosition(std::string_view locator);

// The 4- or 6-character locator of a position (longitude above 180 is taken
// as value - 360). Empty for a position that is not finite.
std::string positionToLocator(double latitude, double longitude, int characters = 6);

} // namespace velkora::orbit
