/*
 * Reads and writes the four-line settings file (port, baud text and two codes), each line
 * range-checked on reading. It also maps the stored baud text to the rate the port actually runs
 * at.
 */
#include "rotorservers/pelmira/PelmiraSettings.h"

#include "platform/SettingsFile.h"
#include "rotorservers/SettingsLines.h"

#include <QDir>

namespace velkora::rotorservers::pelmira {

const QStringList &pelmiraBaudRates()
{
    static const QStringList rates{"300", "600", "1200", "2400", "4800", "9600", "19200", "38400", "76800"};
    return rates;
}

PelmiraSettings PelmiraSettings::read(const QString &folder)
{
    const QString path = QDir(folder).filePath(kFileName);
    platform::SettingsReader reader(path);
    PelmiraSettings settings;
    settings.portNumber = integerLine(reader, path, 0, kMaxPortNumber);
    settings.baudRate = choiceLine(reader, path, pelmiraBaudRates());
    settings.code1 = integerLine(reader, path, kMinCode, kMaxCode);
    settings.code2 = integerLine(reader, path, kMinCode, kMaxCode);
    return settings;
}

void PelmiraSettings::write(const QString &folder) const
{
    // The folder is created first so that storing works even where it does not exist yet.
    QDir().mkpath(folder);
    platform::SettingsWriter(QDir(folder).filePath(kFileName))
        .integer(portNumber)
        .text(baudRate)
        .integer(code1)
        .integer(code2)
        .commit();
}

int PelmiraSettings::portBaud() const
{
    // The offered "76800" runs at 57600; every other text is its own rate.
    return baudRate == "76800" ? 57600 : baudRate.toInt();
}

QString PelmiraSettings::codeText(int code)
{
    // QChar(code) shows the character for the code, so 38 gives "38(&)".
    return QString::number(code) + "(" + QChar(code) + ")";
}

} // namespace velkora::rotorservers::pelmira
