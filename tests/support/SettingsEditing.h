#pragma once
// Editing one line of a settings file before a start-up, as a user would.

#include "platform/SettingsFile.h"

#include <algorithm>

namespace velkora::testsupport {

// Replaces line number `line` (1-based), adding empty lines when the file is shorter.
inline void setLine(const QString &path, int line, const QString &value)
{
    QStringList lines = platform::readLines(path);
    lines.resize(std::max<qsizetype>(lines.size(), line));
    lines[line - 1] = value;
    platform::SettingsWriter(path).list(lines).commit();
}

} // namespace velkora::testsupport
