#pragma once
// MorProg.SQF: the programs of Morvane's "&Programs" menu, in the layout of
// the tracker's programs file.

#include "trackerapp/MenuFiles.h"

#include <vector>

namespace velkora::morvane {

// At most ten entries; throws platform::SettingsError when the file cannot be read.
std::vector<tracker::MenuEntry> readMorvanePrograms(const QString &filePath);

} // namespace velkora::morvane
