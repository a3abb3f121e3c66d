/*
 * Computes and checks the mod-10 checksum of a two-line element line.
 */
#include "orbit/TwoLineChecksum.h"

namespace velkora::orbit {

int twoLineChecksum(std::string_view line)
{
    int sum = 0;
    // Only columns 1 to 68 count; letters, spaces, '.' and '+' add nothing.
    for (char c : line.substr(0, 68)) {
        if (c >= '0' && c <= '9')
            sum += c - '0';
        else if (c == '-')
            ++sum;
    }
    return sum % 10;
}

bool checksumMatches(std::string_view line)
{
    if (line.size() < 69 || line[68] < '0' || line[68] > '9')
        return true;
    return line[68] - '0' == twoLineChecksum(line);
}

} // namespace velkora::orbit
