#include "rotorservers/trovask/TrovaskSettings.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace velkora::rotorservers::trovask {

const QStringList &trovaskBaudRates()
{
    static const QStringList rates{"300", "600", "1200", "4800", "9600", "19200", "38400", "57600"};
    return rates;
}

TrovaskSettings TrovaskSettings::read(const QString &folder)
{
    const QString path = QDir(folder).filePath(kFileName);
    platform::SettingsReader reader(path);
    TrovaskSettings settings;
    settings.portNumber = reader.integer();
    settings.baudRate = reader.text().trimmed();
    settings.startElevation = reader.integer();
    settings.startAzimuth = reader.integer();
    settings.turningPoint = reader.flag();
    if (!trovaskBaudRates().contains(settings.baudRate))
        throw platform::SettingsError(path, "unknown baud rate " + settings.baudRate);
    if (settings.turningPoint != 'S' && settings.turningPoint != 'N')
        throw platform::SettingsError(path, "turning point must be S or N");
    return settings;
}

void TrovaskSettings::write(const QString &folder) const
{
    QDir().mkpath(folder);
    platform::SettingsWriter(QDir(folder).filePath(kFileName))
        .integer(portNumber)
        .text(baudRate)
        .integer(startElevation)
        .integer(startAzimuth)
        .flag(turningPoint)
        .commit();
}

} // namespace velkora::rotorservers::trovask
