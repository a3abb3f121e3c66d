#pragma once
// Reading the current group's element file into the session's element table,
// with the session's orbit model, century and naming options.

#include "tracker/TrackerSession.h"

namespace velkora::tracker {

// Returns the number of element sets read (0 for a file without any).
int readElementFile(TrackerSession &session, const QString &file);

} // namespace velkora::tracker
