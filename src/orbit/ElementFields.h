#pragma once
// Fixed-column fields of element lines. Numbers are read with "." as the
// decimal point whatever the locale, and anything unreadable counts as 0.

#include <optional>
#include <string>
#include <string_view>

namespace velkora::orbit {

// The whole text must be one finite number ("+" and "-" signs, ".5", an
// exponent); anything else gives no value.
std::optional<double> parseReal(std::string_view text);
std::optional<int> parseInteger(std::string_view text);

// The text from a 1-based column over width characters, shorter when the
// line ends earlier.
std::string_view columnText(std::string_view line, int column, int width);

// A numeric field: every blank in it counts as the digit 0, an empty or
// unreadable field as 0.
double realField(std::string_view line, int column, int width);
int integerField(std::string_view line, int column, int width);

std::string_view trimBlanks(std::string_view text);

// The letters a-z in capitals, other bytes as they are: the keys and tags of
// element messages are ASCII, whatever the locale.
char capital(char c);
std::string inCapitals(std::string_view text);
std::string_view trimTrailingBlanks(std::string_view text);

} // namespace velkora::orbit
