#pragma once
// Texts the setup dialogs show when something fails.

#include <QString>

namespace velkora::platform {
class SettingsError;
}

namespace velkora::setup {

// A settings file that could not be written, with the file's path and why.
QString writeFailureText(const platform::SettingsError &error);
// The configuration starter did not start; the new configuration waits for the next start.
QString starterFailureText(const QString &starterPath);

} // namespace velkora::setup
