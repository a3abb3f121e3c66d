#include "rotor/ParallelPorts.h"

#include "platform/SettingsFile.h"

#include <QDir>

namespace velkora::rotor {

// Reads parallel-port base addresses, one per line, with "$" marking hexadecimal, and formats the
// address of a chosen LPT number back into "$" and four upper-case digits.
std::vector<int> readParallelPorts(const QString &dataFolder)
{
    const QString path = QDir(dataFolder).filePath(kParallelPortsFile);
    std::vector<int> addresses;
    for (const QString &line : platform::SettingsReader(path).list()) {
        const QString text = line.trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        // "$378" is read in base 16 as 888, while "888" is read in base 10 as the same address.
        const int address = text.startsWith('$') ? text.mid(1).toInt(&ok, 16) : text.toInt(&ok);
        if (!ok)
            throw platform::SettingsError(path, "not a port address: " + line);
        addresses.push_back(address);
    }
    return addresses;
}

QString portAddressText(const std::vector<int> &addresses, int lpt)
{
    // LPT numbers count from 1, so LPT 1 is the first address read and 0 gives empty text.
    if (lpt < 1 || lpt > static_cast<int>(addresses.size()))
        return {};
    // 888 becomes "378", then "0378"; a value needing more than four digits is not cut.
    return "$" + QString::number(addresses[static_cast<std::size_t>(lpt - 1)], 16).toUpper().rightJustified(4, '0');
}

} // namespace velkora::rotor
