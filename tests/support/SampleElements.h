#pragma once
// The delivered sample element file, read as the tracker reads it in this century.

#include "orbit/ElementFileReader.h"

namespace velkora::testsupport {

inline void readSampleElements(orbit::ElementTable &table)
{
    orbit::ElementReadOptions options;
    options.century = 2000;
    orbit::readElementFile(VELKORA_SOURCE_DIR "/data/settings/Velkora/Kepler/amateur.txt", table, options);
}

} // namespace velkora::testsupport
