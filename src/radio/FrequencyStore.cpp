/*
 * Edits the Doppler.SQF text in place. The entry's line is found by counting non-comment lines,
 * its frequency fields are replaced, and every line is written back through SettingsWriter. The
 * full store first copies the file to the backup name, which restoreFrequencyData later copies
 * back; the uplink store writes no backup.
 */
#include "radio/FrequencyStore.h"

#include "platform/SettingsFile.h"
#include "radio/FrequencyData.h"
#include "radio/NumberFormat.h"

#include <QStringList>

namespace velkora::radio {

namespace {

// Position of the entry's line among all lines, comments included.
std::optional<int> lineOfEntry(const QStringList &lines, int entryIndex)
{
    // Entries are counted from 1, so the first line not starting with ';' is entry 1. An
    // entryIndex of 0 or less, or one past the last entry, gives nothing.
    int entry = 0;
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(';') && ++entry == entryIndex)
            return i;
    }
    return std::nullopt;
}

StoreResult patchEntry(const QString &dataFolder, int entryIndex, std::optional<double> downlinkKHz,
                       double uplinkKHz, bool ssbOnly)
{
    const QString path = dataFolder + kDopplerFile;
    QStringList lines = platform::readLines(path);
    const auto row = lineOfEntry(lines, entryIndex);
    if (!row)
        return StoreResult::EntryMissing;
    QString &line = lines[*row];
    const int nameEnd = line.indexOf(',');
    // mid(nameEnd) starts at the first comma, so "FM" inside the name does not count. A line with
    // no comma at all is refused too.
    if (ssbOnly && (nameEnd < 0 || line.mid(nameEnd).contains("FM")))
        return StoreResult::SsbOnly;
    if (downlinkKHz)
        line = replaceField(line, 2, formatOptionalDigits(*downlinkKHz, 2));
    line = replaceField(line, 3, formatOptionalDigits(uplinkKHz, 2));
    platform::SettingsWriter(path).list(lines).commit();
    return StoreResult::Stored;
}

} // namespace

QString replaceField(const QString &line, int field, const QString &text)
{
    QStringList fields = line.split(',');
    // A short line is padded with empty fields. For example, field 3 of "NAME,145.9" gives
    // "NAME,145.9,text".
    if (fields.size() < field)
        fields.resize(field);
    fields[field - 1] = text;
    return fields.join(',');
}

StoreResult storeFrequencyData(const QString &dataFolder, int entryIndex, double downlinkKHz, double uplinkKHz)
{
    const QStringList lines = platform::readLines(dataFolder + kDopplerFile);
    // The backup is written before the entry is looked up, so it is replaced even when the store
    // ends as SsbOnly or EntryMissing.
    platform::SettingsWriter(dataFolder + kDopplerBackupFile).list(lines).commit();
    return patchEntry(dataFolder, entryIndex, downlinkKHz, uplinkKHz, true);
}

StoreResult storeUplink(const QString &dataFolder, int entryIndex, double uplinkKHz)
{
    return patchEntry(dataFolder, entryIndex, std::nullopt, uplinkKHz, false);
}

void restoreFrequencyData(const QString &dataFolder)
{
    const QStringList lines = platform::readLines(dataFolder + kDopplerBackupFile);
    platform::SettingsWriter(dataFolder + kDopplerFile).list(lines).commit();
}

} // namespace velkora::radio
