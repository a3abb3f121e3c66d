#include "catalogue/download/DownloadAddresses.h"

#include "platform/SettingsFile.h"

namespace velkora::catalogue {

QStringList readDownloadAddresses(const QString &settingsRoot)
{
    QStringList lines;
    try {
        lines = platform::readLines(settingsRoot + kAddressFile);
    } catch (const platform::SettingsError &) {
        // Without the file the dialog still opens; its help says how to add addresses.
        return {};
    }
    QStringList addresses;
    for (const QString &line : lines) {
        const QString address = line.trimmed();
        if (!address.isEmpty() && !address.startsWith(';'))
            addresses << address;
    }
    return addresses;
}

} // namespace velkora::catalogue
