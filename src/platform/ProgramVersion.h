#pragma once

#include <QString>

namespace velkora::platform {

// The suite's version, set once in the top-level CMakeLists (project VERSION).
QString programVersion();

// What every program's --version prints: "<program> <version>" and a line end.
QString versionLine(const QString &program);

} // namespace velkora::platform
