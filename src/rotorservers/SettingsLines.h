#pragma once
// Checked lines of a server's settings file: a value the setup could not have
// stored throws platform::SettingsError naming the line, so a damaged file
// never drives a port with made-up values.

#include "platform/SettingsFile.h"

#include <QString>
#include <QStringList>

namespace velkora::rotorservers {

int integerLine(platform::SettingsReader &reader, const QString &filePath, int low, int high);
// The line, blanks trimmed, must be one of the allowed texts.
QString choiceLine(platform::SettingsReader &reader, const QString &filePath, const QStringList &allowed);

} // namespace velkora::rotorservers
