#include "platform/serial/ComPortMap.h"

#include "platform/SettingsFile.h"

#include <QFile>
#include <QRegularExpression>

namespace velkora::platform {

ComPortMap ComPortMap::load(const QString &settingsRoot)
{
    ComPortMap map;
    const QString path = settingsRoot + QLatin1Char('/') + QLatin1String(kFileName);
    if (!QFile::exists(path))
        return map;
    SettingsReader reader(path);
    const QStringList lines = reader.list();
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        const qsizetype comma = line.indexOf(QLatin1Char(','));
        bool ok = false;
        const int number = comma > 0 ? line.left(comma).trimmed().toInt(&ok) : 0;
        const QString device = line.mid(comma + 1).trimmed();
        if (!ok || number < 1 || device.isEmpty())
            throw SettingsError(path, QStringLiteral("\"%1\" is not a port number, a comma and a device").arg(line));
        map.m_devices[number] = device; // a later line for the same number wins
    }
    return map;
}

QString ComPortMap::deviceFor(int portNumber) const
{
    const auto it = m_devices.find(portNumber);
    if (it != m_devices.end())
        return it->second;
    return QStringLiteral("/dev/ttyS%1").arg(portNumber - 1);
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
    return ok ? std::optional<int>(number) : std::nullopt;
}

QString comPortName(int portNumber)
{
    return (portNumber < 10 ? QStringLiteral("COM") : QStringLiteral("\\\\.\\COM")) + QString::number(portNumber);
}

} // namespace velkora::platform
