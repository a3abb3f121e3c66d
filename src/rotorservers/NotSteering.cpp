/*
 * Builds the messages and short reasons shown when a serial server cannot steer, and opens its
 * port.
 */
#include "rotorservers/NotSteering.h"

namespace velkora::rotorservers {

QString settingsFailureMessage(const QString &program, const platform::SettingsError &error,
                               const QString &storeButton)
{
    return error.filePath() + ": " + error.reason() + "\n" + program +
           " opens no port until a valid setup is stored.\n"
           "Open \"Setup\", check every value and click \"" + storeButton + "\".";
}

QString settingsFailureReason(const platform::SettingsError &error)
{
    return "Not steering: " + error.fileName() + " " + error.reason();
}

QString noPortReason()
{
    return "Not steering: no port chosen in \"Setup\"";
}

QString portFailureReason(int portNumber)
{
    return "Not steering: port " + QString::number(portNumber) + " could not be opened";
}

bool openSettingsPort(ServerPort &port, int &portNumber, int baudRate, const QString &failureMessage,
                      platform::DialogService &dialogs, QString &notSteering)
{
    // A port number of 0 or less means no port was chosen. An earlier reason, such as a settings
    // failure, is kept rather than overwritten.
    if (portNumber <= 0) {
        if (notSteering.isEmpty())
            notSteering = noPortReason();
        return false;
    }
    if (port.open(portNumber, baudRate))
        return true;
    dialogs.warn(port.openFailureText(failureMessage));
    notSteering = portFailureReason(portNumber);
    // Zeroing the number makes a later call report no port instead of retrying the failed one,
    // while the failure reason stays because notSteering is no longer empty.
    portNumber = 0;
    return false;
}

} // namespace velkora::rotorservers
