#pragma once
// Why a serial server does not steer: the messages when its settings file is
// missing or damaged or its port cannot be opened, and the short reasons its
// window shows.

#include "platform/DialogService.h"
#include "platform/SettingsFile.h"
#include "rotorservers/ServerPort.h"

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

// Reads a server's settings with Settings::read(folder). A missing or damaged
// file is reported and gives the default settings with port 0 (no device the
// user did not choose), and notSteering says why.
template <class Settings>
Settings readSettingsOrNoPort(const QString &folder, const QString &program, const QString &storeButton,
                              platform::DialogService &dialogs, QString &notSteering)
{
    try {
        return Settings::read(folder);
    } catch (const platform::SettingsError &e) {
        notSteering = settingsFailureReason(e);
        dialogs.warn(settingsFailureMessage(program, e, storeButton));
        Settings settings;
        settings.portNumber = 0;
        return settings;
    }
}

// Opens the port of the settings. No port chosen, or one that cannot be
// opened (told with the server's failure message, and the port number
// becomes 0): false, and notSteering says why.
bool openSettingsPort(ServerPort &port, int &portNumber, int baudRate, const QString &failureMessage,
                      platform::DialogService &dialogs, QString &notSteering);

} // namespace velkora::rotorservers
