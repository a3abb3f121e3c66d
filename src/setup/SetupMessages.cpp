/*
 * Builds the two failure texts the setup dialogs show: a first line naming the file or program,
 * then a line of detail.
 */
#include "setup/SetupMessages.h"

#include "platform/SettingsFile.h"

namespace velkora::setup {

QString writeFailureText(const platform::SettingsError &error)
{
    return "Error while writing file " + error.filePath() + "!\n" + error.reason();
}

QString starterFailureText(const QString &starterPath)
{
    return "The configuration starter " + starterPath + " could not be started.\n"
           "Velkora uses the new configuration from its next start.";
}

} // namespace velkora::setup
