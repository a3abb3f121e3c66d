/*
 * Picks where the transmitter list is fetched from, using the settings file when it exists and can
 * be read, and tells a web address from a file path by its scheme alone.
 */
#include "frequencydata/TransmitterSource.h"

#include "platform/SettingsFile.h"

#include <QFileInfo>

namespace velkora::frequencydata {

QString readSourceAddress(const QString &settingsRoot)
{
    const QString path = settingsRoot + kSourceFile;
    if (!QFileInfo::exists(path))
        return kDefaultSourceAddress;
    try {
        for (const QString &line : platform::readLines(path)) {
            // A ";" counts as a comment only in the first column; the first line that is neither a
            // comment nor blank wins, with its spaces trimmed.
            if (!line.startsWith(';') && !line.trimmed().isEmpty())
                return line.trimmed();
        }
    } catch (const platform::SettingsError &) {
        // An unreadable file is as good as none: the known address still works.
    }
    return kDefaultSourceAddress;
}

bool isWebAddress(const QString &source)
{
    return source.startsWith("http://", Qt::CaseInsensitive) || source.startsWith("https://", Qt::CaseInsensitive);
}

} // namespace velkora::frequencydata
