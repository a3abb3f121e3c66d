#pragma once
// The checksum in column 69 of a two-line element line: the sum of the digits
// of columns 1 to 68, each "-" counting 1, modulo 10.

#include <string_view>

namespace velkora::orbit {

int twoLineChecksum(std::string_view line);
// False only when column 69 holds a digit that differs from the sum: a line
// written without its checksum column is not damaged by that alone.
bool checksumMatches(std::string_view line);

} // namespace velkora::orbit
