#pragma once
// An edition's group list: the names of its satellite groups, the first one
// current at start.

#include "editions/Edition.h"

#include <QStringList>

namespace velkora::editions {

// At most 12 names. Throws platform::SettingsError, naming a line that is not a
// group name.
QStringList readGroupNames(const EditionFiles &files, const QString &dataFolder);

// The list file of a group: its name and the edition's extension.
QString groupFileName(const EditionFiles &files, const QString &group);

} // namespace velkora::editions
