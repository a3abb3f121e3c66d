#pragma once
// An edition's group list files: a group's satellites in the file of its name
// and the edition's extension.

#include "editions/Edition.h"

namespace velkora::editions {

// The list file of a group: its name and the edition's extension.
QString groupFileName(const EditionFiles &files, const QString &group);

} // namespace velkora::editions
