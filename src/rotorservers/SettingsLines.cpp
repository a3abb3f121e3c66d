/*
 * Reads one value per call from the shared settings reader and checks it against what the setup
 * could have stored. A value out of range or not on the list throws a SettingsError naming the
 * file and the line number.
 */
#include "rotorservers/SettingsLines.h"

namespace velkora::rotorservers {

int integerLine(platform::SettingsReader &reader, const QString &filePath, int low, int high)
{
    const int value = reader.integer();
    if (value < low || value > high)
        throw platform::SettingsError(filePath, QString("line %1: %2 is not from %3 to %4")
                                                    .arg(reader.lineNumber())
                                                    .arg(value)
                                                    .arg(low)
                                                    .arg(high));
    return value;
}

QString choiceLine(platform::SettingsReader &reader, const QString &filePath, const QStringList &allowed)
{
    // lineNumber() is read before text() consumes the line, hence the + 1; integerLine asks only
    // after reading.
    const int line = reader.lineNumber() + 1;
    const QString text = reader.text().trimmed();
    if (!allowed.contains(text))
        throw platform::SettingsError(
            filePath, QString("line %1: \"%2\" is not one of %3").arg(line).arg(text, allowed.join(", ")));
    return text;
}

} // namespace velkora::rotorservers
