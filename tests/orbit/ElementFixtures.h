#pragma once
// Element lines for the orbit tests: a real pair and ways to alter columns.

#include "orbit/TwoLineChecksum.h"

#include <string>

namespace velkora::orbit::test {

inline const std::string kIssLine1 = "1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  9994";
inline const std::string kIssLine2 = "2 25544  51.6349 252.7052 0002263 302.4301  57.6469 15.50279857516861";

// The line with text written from a 1-based column on, and its checksum made
// right again, so that only the columns written differ from a real line.
inline std::string withColumns(std::string line, int column, const std::string &text)
{
    line.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    if (line.size() >= 69 && column <= 68)
        line[68] = static_cast<char>('0' + twoLineChecksum(line));
    return line;
}

// An element pair with its catalogue number in columns 3-7 of both lines.
inline std::string elementPair(const std::string &catalogueNumber)
{
    return withColumns(kIssLine1, 3, catalogueNumber) + "\n" + withColumns(kIssLine2, 3, catalogueNumber) + "\n";
}

} // namespace velkora::orbit::test
