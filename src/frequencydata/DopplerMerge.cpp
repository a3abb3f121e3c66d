/*
 * Merges imported transmitter lines into the existing Doppler.SQF lines in two passes. survey
 * indexes the existing lines once: marked lines by transmitter uuid, unmarked downlinks by
 * satellite, and the last row of each satellite's first run of entries. mergeLines then decides
 * each import against that index. Updates replace lines in place at their recorded rows, so those
 * rows stay valid until every import is decided. Only then are new lines spliced in after their
 * rows or appended at the end.
 */
#include "frequencydata/DopplerMerge.h"

#include "frequencydata/ImportMark.h"
#include "radio/FrequencyData.h"

#include <map>

namespace velkora::frequencydata {

namespace {

// An operator's line this close to a single downlink means the same transmitter.
constexpr double kSameDownlinkKHz = 10;

// Row of a marked line among the existing lines, and whether its eight fields still match the
// fingerprint.
struct MarkedLine {
    int row = 0;
    bool unchanged = false;
};

struct ExistingLines {
    std::map<QString, MarkedLine> marked;                      // by transmitter
    std::multimap<QString, double> operatorDownlinks;          // by satellite name
    std::map<QString, int> lastRowOfFirstBlock;                // by satellite name
};

// Only the first line carrying a given uuid is recorded, through try_emplace. A run ends when an
// entry's satellite name differs from the previous entry's. Only a satellite's first run updates
// lastRowOfFirstBlock, so for entries A,A,B,A at rows 0 to 3 the block of A ends at row 1, not row
// 3.
ExistingLines survey(const QStringList &lines)
{
    ExistingLines existing;
    QString runName;        // the satellite of the previous entry
    bool runIsFirst = false; // that run of entries is its satellite's first
    bool anyEntry = false;
    for (int row = 0; row < lines.size(); ++row) {
        const QString &line = lines[row];
        if (line.startsWith(';'))
            continue; // comments between a satellite's lines do not end its run
        const radio::FrequencyEntry entry = radio::parseFrequencyLine(line);
        if (const auto mark = readMark(line))
            existing.marked.try_emplace(mark->uuid, MarkedLine{row, mark->unchanged});
        else if (!entry.satelliteName.isEmpty())
            existing.operatorDownlinks.emplace(entry.satelliteName, entry.downlinkKHz);
        // The first entry always opens a run, even when its name equals the empty initial runName.
        if (!anyEntry || entry.satelliteName != runName) {
            runName = entry.satelliteName;
            runIsFirst = !existing.lastRowOfFirstBlock.count(runName);
        }
        anyEntry = true;
        if (runIsFirst)
            existing.lastRowOfFirstBlock[runName] = row;
    }
    return existing;
}

// An unmarked line of the same satellite stands for this transmitter when its downlink lies within
// kSameDownlinkKHz of the passband. For a single frequency of 145800 kHz, lines from 145790 to
// 145810 kHz match.
bool onOperatorLine(const ExistingLines &existing, const TransmitterEntry &entry)
{
    const auto [first, last] = existing.operatorDownlinks.equal_range(entry.satelliteName);
    for (auto it = first; it != last; ++it) {
        if (it->second >= entry.downlinkLowKHz - kSameDownlinkKHz && it->second <= entry.downlinkHighKHz + kSameDownlinkKHz)
            return true;
    }
    return false;
}

} // namespace

MergedLines mergeLines(const QStringList &existing, const std::vector<TransmitterEntry> &imported)
{
    const ExistingLines lines = survey(existing);
    MergedLines merged;
    merged.lines = existing;
    std::map<int, QStringList> insertedAfter; // row of the existing line -> new lines after it
    QStringList appended;
    for (const TransmitterEntry &entry : imported) {
        // A matching mark takes precedence over the downlink test. A line whose fingerprint no
        // longer matches counts as operatorKept, a matching line already equal to the import
        // counts as unchanged, and only the rest is replaced.
        if (const auto marked = lines.marked.find(entry.uuid); marked != lines.marked.end()) {
            QString &line = merged.lines[marked->second.row];
            if (!marked->second.unchanged)
                ++merged.operatorKept;
            else if (line == entry.line)
                ++merged.unchanged;
            else {
                // Assigning through the reference rewrites the row in place, so the rows survey
                // recorded remain the indices used below.
                merged.updated.push_back({line, entry.line});
                line = entry.line;
            }
            continue;
        }
        if (onOperatorLine(lines, entry)) {
            ++merged.operatorKept;
            continue;
        }
        merged.added << entry.line;
        // New lines of a satellite already in the file go after its first block, in import order.
        // Satellites not in the file are appended at the end.
        if (const auto block = lines.lastRowOfFirstBlock.find(entry.satelliteName); block != lines.lastRowOfFirstBlock.end())
            insertedAfter[block->second] << entry.line;
        else
            appended << entry.line;
    }
    // With nothing to insert, merged.lines is the existing list with only its in-place updates.
    if (insertedAfter.empty() && appended.isEmpty())
        return merged;
    QStringList result;
    // Each row is copied, then any new lines recorded for that row follow it.
    for (int row = 0; row < merged.lines.size(); ++row) {
        result << merged.lines[row];
        if (const auto after = insertedAfter.find(row); after != insertedAfter.end())
            result << after->second;
    }
    merged.lines = result + appended;
    return merged;
}

} // namespace velkora::frequencydata
