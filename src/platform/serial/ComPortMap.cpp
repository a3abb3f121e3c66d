/*
 * Loads the port-number-to-device list and answers lookups from it. load checks each line with
 * lineFault and throws on the first bad one. deviceFor and describe fall back to the built-in
 * serial device for unlisted numbers. The free functions convert between port numbers and COM
 * names.
 */
#include "platform/serial/ComPortMap.h"

#include "platform/SettingsFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace velkora::platform::serial {

namespace {

// What is wrong with a line that should read "number,device"; empty when nothing is.
QString lineFault(const QString &line, qsizetype comma)
{
    if (comma < 0)
        return QStringLiteral("there is no comma between the port number and the device");
    bool ok = false;
    const QString number = line.left(comma).trimmed();
    // A failed toInt returns 0, so "x" fails the same test as "0".
    if (number.toInt(&ok) < 1 || !ok)
        return QStringLiteral("\"%1\" is not a port number (1 or more)").arg(number);
    if (line.mid(comma + 1).trimmed().isEmpty())
        return QStringLiteral("no device follows the comma");
    return {};
}

} // namespace

ComPortMap ComPortMap::load(const QString &settingsRoot)
{
    ComPortMap map;
    map.m_filePath = QDir::cleanPath(settingsRoot + QLatin1Char('/') + QLatin1String(kFileName));
    if (!QFile::exists(map.m_filePath))
        return map;
    const QStringList lines = readLines(map.m_filePath);
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        // Only a ';' in the first column marks a comment; one after leading spaces is parsed and
        // fails. Line numbers count every line, starting at 1.
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        const QString fault = lineFault(line, comma);
        if (!fault.isEmpty())
            throw SettingsError(map.m_filePath, QStringLiteral("line %1 \"%2\": %3").arg(QString::number(i + 1), line, fault));
        // A later line for the same number wins.
        map.m_devices[line.left(comma).trimmed().toInt()] = {line.mid(comma + 1).trimmed(), i + 1};
    }
    return map;
}

QString ComPortMap::deviceFor(int portNumber) const
{
    const auto it = m_devices.find(portNumber);
    if (it != m_devices.end())
        return it->second.device;
    // Unlisted port 1 becomes /dev/ttyS0, and port 3 becomes /dev/ttyS2.
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
}

QString ComPortMap::describe(int portNumber) const
{
    const auto it = m_devices.find(portNumber);
    if (it != m_devices.end())
        return QStringLiteral("%1, line %2 of %3").arg(it->second.device, QString::number(it->second.line), m_filePath);
    return QStringLiteral("%1, as %2 does not list port %3").arg(deviceFor(portNumber), m_filePath, QString::number(portNumber));
}

std::optional<int> comPortNumber(const QString &deviceName)
{
    static const QRegularExpression pattern(QStringLiteral("^(?:\\\\\\\\\\.\\\\)?COM([1-9][0-9]*)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(deviceName);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int number = match.captured(1).toInt(&ok);
    // A number too large for int fails toInt and gives no value.
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString comPortName(int portNumber)
{
    // COM9 stays short and port 10 becomes \\.\COM10, matching what comPortNumber accepts.
    return (portNumber < 10 ? QStringLiteral("COM") : QStringLiteral("\\\\.\\COM")) + QString::number(portNumber);
}

} // namespace velkora::platform::serial
