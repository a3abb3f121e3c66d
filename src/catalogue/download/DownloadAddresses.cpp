#include "catalogue/download/DownloadAddresses.h"

#include "platform/SettingsFile.h"

#include <QFile>

namespace velkora::catalogue {

QStringList readDownloadAddresses(const QString &settingsRoot, QString *problem)
{
    // Without the file the dialog still opens; its help says how to add addresses.
    QFile file(settingsRoot + kAddressFile);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = QString("%1 cannot be read: %2").arg(file.fileName(), file.errorString());
        return {};
    }
    const QStringList lines = platform::splitLines(file.readAll());
    QStringList addresses;
    for (const QString &line : lines) {
        const QString address = line.trimmed();
        if (!address.isEmpty() && !address.startsWith(';'))
            addresses << address;
    }
    return addresses;
}

} // namespace velkora::catalogue
