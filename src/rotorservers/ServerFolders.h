#pragma once
// Where a rotor server keeps its files: its own sub-folder of the suite's
// base folder, <roaming>/Velkora/ when that exists, else <local>/Velkora/.

#include <QString>

namespace velkora::rotorservers {

// Ends with "/".
QString serverBaseFolder();

} // namespace velkora::rotorservers
