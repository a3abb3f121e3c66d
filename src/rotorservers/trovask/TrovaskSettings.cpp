/*
 * Reads and writes the five lines of ECommParam.SQF in one fixed order: port, baud rate, start
 * elevation, start azimuth, turning point; read and write must keep that order in step.
 */
#include "rotorservers/trovask/TrovaskSettings.h"

#include "platform/SettingsFile.h"
#include "rotorservers/SettingsLines.h"

#include <QDir>

namespace velkora::rotorservers::trovask {

const QStringList &trovaskBaudRates()
{
    // The order matters: the setup dialog's baud spin box shows a position in this list plus one,
    // so "9600" is shown as 5.
    static const QStringList rates{"300", "600", "1200", "4800", "9600", "19200", "38400", "57600"};
    return rates;
}

TrovaskSettings TrovaskSettings::read(const QString &folder)
{
    const QString path = QDir(folder).filePath(kFileName);
    platform::SettingsReader reader(path);
    TrovaskSettings settings;
    settings.portNumber = integerLine(reader, path, 0, kMaxPortNumber);
    settings.baudRate = choiceLine(reader, path, trovaskBaudRates());
    settings.startElevation = integerLine(reader, path, kMinStart, kMaxStart);
    settings.startAzimuth = integerLine(reader, path, kMinStart, kMaxStart);
    // The first character of the chosen text, 'S' or 'N', is what write stores back as the flag.
    settings.turningPoint = choiceLine(reader, path, {"S", "N"}).at(0).toLatin1();
    return settings;
}

void TrovaskSettings::write(const QString &folder) const
{
    // The folder is created first, so writing into a folder that does not yet exist succeeds.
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
