#include "radio/FrequencyData.h"

#include "platform/SettingsFile.h"
#include "radio/NumberFormat.h"

namespace velkora::radio {

namespace {

constexpr int kFieldCount = 8;
constexpr double kBandLowKHz = 120000;
constexpr double kBandHighKHz = 450000;

double numberOrZero(const QString &text)
{
    double value = 0;
    return platform::parseReal(text.trimmed(), value) ? value : 0;
}

bool inVhfUhf(double kHz) { return kHz > kBandLowKHz && kHz < kBandHighKHz; }

} // namespace

FrequencyEntry parseFrequencyLine(const QString &line)
{
    // Each field runs to the next comma; the eighth stops at a further comma.
    QStringList fields = line.split(',');
    fields.resize(kFieldCount);
    FrequencyEntry e;
    e.satelliteName = fields[0];
    e.downlinkKHz = numberOrZero(fields[1]);
    e.uplinkKHz = numberOrZero(fields[2]);
    e.downlinkMode = fields[3];
    e.uplinkMode = fields[4];
    e.transponder = fields[5];
    e.downlinkConverterKHz = numberOrZero(fields[6]);
    e.uplinkConverterKHz = numberOrZero(fields[7]);
    e.dataLine = line;
    return e;
}

bool isFmClass(const QString &mode, ModeFamily family)
{
    return mode == "FM" || mode == "FMN" || (family == ModeFamily::Yaesu && mode == "PKT");
}

FrequencyTable FrequencyTable::load(const QString &filePath)
{
    return fromLines(platform::readLines(filePath));
}

FrequencyTable FrequencyTable::fromLines(const QStringList &lines)
{
    FrequencyTable table;
    for (const QString &line : lines) {
        if (line.startsWith(';'))
            continue;
        if (table.size() == kMaxFrequencyEntries)
            break;
        table.m_entries.push_back(parseFrequencyLine(line));
    }
    return table;
}

int FrequencyTable::firstEntryOf(const QString &satelliteName) const
{
    for (int i = 0; i < size(); ++i) {
        if (m_entries[i].satelliteName == satelliteName)
            return i + 1;
    }
    return 0;
}

QStringList FrequencyTable::rowsFor(const QString &satelliteName) const
{
    QStringList rows;
    for (const FrequencyEntry &e : m_entries) {
        if (e.satelliteName == satelliteName)
            rows << formatOptionalDigits(e.downlinkKHz, 2) + "/" + formatOptionalDigits(e.uplinkKHz, 2) + " " +
                        e.downlinkMode + "/" + e.uplinkMode;
    }
    if (rows.isEmpty())
        rows << " ";
    return rows;
}

void selectEntry(const FrequencyTable &table, const QString &satelliteName, ActiveFrequencies &active)
{
    active.found = false;
    const int first = satelliteName.isEmpty() ? 0 : table.firstEntryOf(satelliteName);
    const int chosen = first + active.entryOffset;
    // An offset past the end of the table finds nothing rather than reading beyond it.
    if (first == 0 || chosen > table.size())
        return;
    const FrequencyEntry &e = table.at(chosen);
    active.found = true;
    active.downlinkKHz = e.downlinkKHz;
    active.uplinkKHz = e.uplinkKHz;
    active.previousBandConfig = active.bandConfig;
    if (inVhfUhf(e.downlinkKHz) && inVhfUhf(e.uplinkKHz))
        active.bandConfig = e.downlinkKHz > e.uplinkKHz ? BandConfig::VU : BandConfig::UV;
    active.downlinkMode = e.downlinkMode;
    active.uplinkMode = e.uplinkMode;
    active.transponder = e.transponder;
    active.downlinkConverterKHz = e.downlinkConverterKHz;
    active.uplinkConverterKHz = e.uplinkConverterKHz;
    active.downlinkLowKHz = e.downlinkKHz - kAcceptanceWindowKHz;
    active.downlinkHighKHz = e.downlinkKHz + kAcceptanceWindowKHz;
    active.uplinkLowKHz = e.uplinkKHz - kAcceptanceWindowKHz;
    active.uplinkHighKHz = e.uplinkKHz + kAcceptanceWindowKHz;
    active.entryIndex = chosen;
    active.dataLine = e.dataLine;
}

} // namespace velkora::radio
