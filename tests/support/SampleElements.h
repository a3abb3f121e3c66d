#pragma once
// The delivered sample element file, read as the tracker reads it in this century.

#include "orbit/ElementFileReader.h"
#include "orbit/TwoLineChecksum.h"

#include <string>

namespace velkora::testsupport {

inline void readSampleElements(orbit::ElementTable &table)
{
    orbit::ElementReadOptions options;
    options.century = 2000;
    orbit::readElementFile(VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt", table, options);
}

// An element line edited by a test, with the checksum its new columns give, so
// the reader takes it and the edited values reach what the test looks at.
inline std::string withRightChecksum(std::string line)
{
    if (line.size() >= 69)
        line[68] = static_cast<char>('0' + orbit::twoLineChecksum(line));
    return line;
}

// An element set whose second line lost four characters: eccentricity 0.99,
// mean motion 32 million revolutions a day. The reader takes it; no model
// can compute it.
inline orbit::ElementSet uncomputableSet(const std::string &name)
{
    orbit::ElementTable table;
    orbit::readElementText(name + "\r\n"
                                  "1 25544U 98067A   25179.15776912  .00006109  00000+0  11381-3 0  9994\r\n"
                                  "2 25544  51.6349 252.7052 9900000 302.4301  57.6469 32000000.00051686\r\n",
                           table, {});
    return table.at(1);
}

} // namespace velkora::testsupport
