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

} // namespace velkora::testsupport
