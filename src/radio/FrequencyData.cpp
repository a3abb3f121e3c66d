/*
 * Parses Doppler.SQF lines into entries, gathers the unusable ones into one message, lists a
 * satellite's rows for the CAT dialog and copies a chosen entry into ActiveFrequencies. Every
 * non-comment line becomes an entry, even a faulty one, so entry numbers follow the order of the
 * lines; selectEntry then refuses entries that carry a problem. Entry numbers start at 1, and 0
 * means none.
 */
#include "radio/FrequencyData.h"

#include "platform/SettingsFile.h"
#include "radio/NumberFormat.h"

namespace velkora::radio {

namespace {

constexpr int kFieldCount = 8;
// Both bounds are exclusive: an entry gets a VU or UV band configuration only when both its
// frequencies lie strictly between them.
constexpr double kBandLowKHz = 120000;
constexpr double kBandHighKHz = 450000;
constexpr int kProblemsShown = 10;

// Reads a number field; an empty one is 0. The first problem found stays.
double numberField(const QString &text, const char *what, FrequencyEntry &entry)
{
    double value = 0;
    // An empty field reads as 0 without recording a problem.
    if (text.trimmed().isEmpty() || platform::parseReal(text.trimmed(), value))
        return value;
    if (entry.problem.isEmpty())
        entry.problem = QString("the %1 \"%2\" is not a number").arg(what, text);
    return 0;
}

QString modeField(const QString &text, const char *what, FrequencyEntry &entry)
{
    double number = 0;
    // A mode that parses as a number usually means the fields have shifted; the text is still
    // returned untrimmed.
    if (platform::parseReal(text.trimmed(), number) && entry.problem.isEmpty())
        entry.problem = QString("the %1 \"%2\" is a number, not a mode").arg(what, text);
    return text;
}

bool inVhfUhf(double kHz) { return kHz > kBandLowKHz && kHz < kBandHighKHz; }

} // namespace

FrequencyEntry parseFrequencyLine(const QString &line)
{
    // Each field runs to the next comma; the eighth stops at a further comma.
    QStringList fields = line.split(',');
    // Resizing pads missing fields with empty strings and drops any past the eighth, so
    // "AO-7,145900" gives two filled fields and six empty ones.
    fields.resize(kFieldCount);
    FrequencyEntry e;
    e.satelliteName = fields[0];
    // An empty line is an entry no satellite matches, not a fault.
    if (!e.satelliteName.isEmpty() && fields[1].trimmed().isEmpty())
        e.problem = "it has no downlink frequency";
    e.downlinkKHz = numberField(fields[1], "downlink", e);
    e.uplinkKHz = numberField(fields[2], "uplink", e);
    e.downlinkMode = modeField(fields[3], "downlink mode", e);
    e.uplinkMode = modeField(fields[4], "uplink mode", e);
    e.transponder = fields[5];
    e.downlinkConverterKHz = numberField(fields[6], "downlink converter offset", e);
    e.uplinkConverterKHz = numberField(fields[7], "uplink converter offset", e);
    e.dataLine = line;
    return e;
}

bool isFmClass(const QString &mode, ModeFamily family)
{
    // Only the Yaesu family also counts "PKT".
    return mode == "FM" || mode == "FMN" || (family == ModeFamily::Yaesu && mode == "PKT");
}

FrequencyTable FrequencyTable::load(const QString &filePath)
{
    return fromLines(platform::readLines(filePath));
}

FrequencyTable FrequencyTable::fromLines(const QStringList &lines)
{
    FrequencyTable table;
    for (int i = 0; i < lines.size(); ++i) {
        // Comment lines are skipped, but i still counts them, so reported line numbers match the
        // file.
        if (lines[i].startsWith(';'))
            continue;
        // Lines after the limit are neither parsed nor reported.
        if (table.size() == kMaxFrequencyEntries)
            break;
        table.m_entries.push_back(parseFrequencyLine(lines[i]));
        // The entry keeps its place, so the entries after it keep their numbers.
        if (!table.m_entries.back().problem.isEmpty())
            table.m_problems.push_back({i + 1, table.m_entries.back().problem});
    }
    return table;
}

QString frequencyProblemsText(const std::vector<FrequencyProblem> &problems)
{
    QStringList lines;
    // With 13 problems, 10 lines are listed and one more says "... and 3 more lines like these."
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i)
        lines << QString("%1, line %2: %3; this entry is not used.")
                     .arg(kDopplerFile)
                     .arg(problems[i].line)
                     .arg(problems[i].reason);
    if (problems.size() > kProblemsShown)
        lines << QString("... and %1 more lines like these.").arg(problems.size() - kProblemsShown);
    return lines.join('\n');
}

int FrequencyTable::firstEntryOf(const QString &satelliteName) const
{
    for (int i = 0; i < size(); ++i) {
        // The match is exact and case-sensitive; the number returned starts at 1.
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
    // A single blank row keeps the dialog's list non-empty for a satellite without entries.
    if (rows.isEmpty())
        rows << " ";
    return rows;
}

void selectEntry(const FrequencyTable &table, const QString &satelliteName, ActiveFrequencies &active)
{
    // found is cleared first, so every early return reports no entry while the frequencies stay as
    // they were.
    active.found = false;
    const int first = satelliteName.isEmpty() ? 0 : table.firstEntryOf(satelliteName);
    // With the satellite's first entry at 5 and offset 2, entry 7 is chosen.
    const int chosen = first + active.entryOffset;
    // An offset past the end of the table finds nothing rather than reading beyond it.
    if (first == 0 || chosen > table.size() || !table.at(chosen).problem.isEmpty())
        return;
    const FrequencyEntry &e = table.at(chosen);
    active.found = true;
    active.downlinkKHz = e.downlinkKHz;
    active.uplinkKHz = e.uplinkKHz;
    // The configuration is saved first so that bandChanged() compares against the prior selection.
    active.previousBandConfig = active.bandConfig;
    // With 435000 down and 145900 up this gives VU; if either frequency is outside the band, the
    // configuration is left as before and bandChanged() is false.
    if (inVhfUhf(e.downlinkKHz) && inVhfUhf(e.uplinkKHz))
        active.bandConfig = e.downlinkKHz > e.uplinkKHz ? BandConfig::VU : BandConfig::UV;
    active.downlinkMode = e.downlinkMode;
    active.uplinkMode = e.uplinkMode;
    active.transponder = e.transponder;
    active.downlinkConverterKHz = e.downlinkConverterKHz;
    active.uplinkConverterKHz = e.uplinkConverterKHz;
    // A read-back is accepted only within kAcceptanceWindowKHz either side of the nominal
    // frequency.
    active.downlinkLowKHz = e.downlinkKHz - kAcceptanceWindowKHz;
    active.downlinkHighKHz = e.downlinkKHz + kAcceptanceWindowKHz;
    active.uplinkLowKHz = e.uplinkKHz - kAcceptanceWindowKHz;
    active.uplinkHighKHz = e.uplinkKHz + kAcceptanceWindowKHz;
    active.entryIndex = chosen;
    active.dataLine = e.dataLine;
}

} // namespace velkora::radio
