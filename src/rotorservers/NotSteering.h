#pragma once
// Why a serial server does not steer: the messages when its settings file is
// missing or damaged, and the short reasons its window shows.

#include "platform/SettingsFile.h"

#include <QString>

namespace velkora::rotorservers {

// The message box: the file with its folder, what is wrong (with the line),
// and how to get a port; storeButton is the setup's "Save" or "Store".
QString settingsFailureMessage(const QString &program, const platform::SettingsError &error,
                               const QString &storeButton);

// The window's line, for each reason a server does not steer.
QString settingsFailureReason(const platform::SettingsError &error);
QString noPortReason();
QString portFailureReason(int portNumber);

} // namespace velkora::rotorservers
