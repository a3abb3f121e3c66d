#pragma once

#include <QString>

namespace velkora::platform {

// The suite's version, set once in the top-level CMakeLists (project VERSION).
QString programVersion();

} // namespace velkora::platform
