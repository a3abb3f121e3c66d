/*
 * Converts parsed transmitters into Doppler.SQF entries. A transmitter is kept if it is alive,
 * active, has a downlink, a plain uuid, a catalogue name and modes that map. Each kept one gets
 * its frequencies and eight fields plus a mark, and a repeated line for the same satellite is
 * dropped. A stable sort orders entries by catalogue position, then transponder, voice and packet,
 * then list position. A catalogue name that would break the line format aborts with an error and
 * no entries.
 */
#include "frequencydata/TransmitterEntries.h"

#include "frequencydata/ImportMark.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <set>
#include <tuple>

namespace velkora::frequencydata {

namespace {

// The order of the enumerators is the sort order within a satellite.
enum class Rank { Transponder, Voice, Packet };

struct RankedEntry {
    TransmitterEntry entry;
    int catalogueOrder = 0;
    Rank rank = Rank::Voice;
    std::size_t listOrder = 0;
};

double kiloHertz(std::int64_t hz) { return double(hz) / 1000.0; }

// Three decimals in kHz keep whole-Hz precision: 145800500 Hz becomes 145800.500.
QString kHzField(std::int64_t hz) { return QString::number(kiloHertz(hz), 'f', 3); }

// The middle of a passband in whole Hz; one frequency when the high edge is missing.
std::int64_t middle(std::int64_t low, std::int64_t high)
{
    return high > low ? (low + high + 1) / 2 : low;
}

bool isLinearTransponder(const Transmitter &t)
{
    // Any transmitter with a real passband counts as a linear transponder, whatever its type.
    return t.type == "Transponder" || (t.downlinkHighHz > t.downlinkLowHz && t.downlinkLowHz != 0);
}

bool plainUuid(const QString &uuid)
{
    // Letters, digits and hyphens only, 1 to 64 of them, so a uuid cannot put a comma or colon
    // into the mark.
    static const QRegularExpression plain("^[A-Za-z0-9-]{1,64}$");
    return plain.match(uuid).hasMatch();
}

QString sidebandOpposite(const QString &mode)
{
    if (mode == "USB")
        return "LSB";
    if (mode == "LSB")
        return "USB";
    return mode;
}

// The modes of a usable transmitter, or nothing when a mode has no word.
std::optional<std::pair<QString, QString>> modesOf(const Transmitter &t, bool transponder)
{
    QString down = modeWord(t.mode);
    if (down.isEmpty() && transponder && (t.mode.trimmed().isEmpty() || t.mode.trimmed().toUpper() == "SSB"))
        down = "USB";
    if (down.isEmpty())
        return std::nullopt;
    QString up = t.uplinkMode.trimmed().isEmpty() ? QString() : modeWord(t.uplinkMode);
    if (!t.uplinkMode.trimmed().isEmpty() && up.isEmpty() && !(transponder && t.uplinkMode.trimmed().toUpper() == "SSB"))
        return std::nullopt;
    if (up.isEmpty())
        up = transponder && t.invert ? sidebandOpposite(down) : down;
    return std::make_pair(down, up);
}

Rank rankOf(bool transponder, const QString &downlinkMode)
{
    if (transponder)
        return Rank::Transponder;
    return downlinkMode == "PKT" ? Rank::Packet : Rank::Voice;
}

bool usable(const Transmitter &t)
{
    // An empty uuid fails plainUuid, so every entry carries a non-empty mark uuid.
    return t.alive && t.status == "active" && t.downlinkLowHz != 0 && plainUuid(t.uuid);
}

} // namespace

QString modeWord(const QString &satnogsMode)
{
    const QString mode = satnogsMode.trimmed().toUpper();
    // An exact match is returned uppercased, so "fm" becomes "FM".
    for (const char *word : {"FM", "FMN", "USB", "LSB", "CW"}) {
        if (mode == word)
            return mode;
    }
    // Digital modes keyed on a carrier: the radio listens in its packet setting.
    for (const char *digital : {"FSK", "PSK", "MSK", "LORA", "AX.25", "AX25"}) {
        if (mode.contains(digital))
            return "PKT";
    }
    return {};
}

TransmitterEntries transmitterEntries(const std::vector<Transmitter> &transmitters, const ImportCatalogue &catalogue)
{
    TransmitterEntries result;
    std::vector<RankedEntry> ranked;
    std::set<std::pair<QString, QString>> written; // satellite and eight fields, once each
    for (std::size_t i = 0; i < transmitters.size(); ++i) {
        const Transmitter &t = transmitters[i];
        const QString name = catalogue.nameOf(t.catalogueNumber);
        const bool transponder = isLinearTransponder(t);
        // modesOf runs only for usable transmitters with a catalogue name, and each rejection
        // counts in notUsed.
        const auto modes = usable(t) && !name.isEmpty() ? modesOf(t, transponder) : std::nullopt;
        if (!modes) {
            ++result.notUsed;
            continue;
        }
        // A name that would split the line or make it a comment cannot be written.
        if (name.contains(',') || name.startsWith(';')) {
            result.error = QString("The catalogue name \"%1\" (catalogue number %2) cannot stand in Doppler.SQF: "
                                   "it %3. Rename it in the element file; nothing was written.")
                               .arg(name)
                               .arg(t.catalogueNumber)
                               .arg(name.contains(',') ? "holds a comma" : "begins with \";\"");
            result.entries.clear();
            return result;
        }
        // A non-transponder uses its low edges as given. A missing uplink stays 0 and is written
        // as 0.000.
        const std::int64_t downlink = transponder ? middle(t.downlinkLowHz, t.downlinkHighHz) : t.downlinkLowHz;
        const std::int64_t uplink = transponder ? middle(t.uplinkLowHz, t.uplinkHighHz) : t.uplinkLowHz;
        const QString fields = QStringList{name, kHzField(downlink), kHzField(uplink), modes->first, modes->second,
                                           transponder && t.invert ? "REV" : "NOR", "0", "0"}
                                   .join(',');
        // The first transmitter in list order that produces a given line for a satellite wins;
        // later identical ones count as not used.
        if (!written.insert({name, fields}).second) {
            ++result.notUsed; // the same line from a duplicate transmitter
            continue;
        }
        // high is at least low, so a single frequency becomes a zero-width passband for the
        // downlink test in the merge.
        const std::int64_t high = std::max(t.downlinkHighHz, t.downlinkLowHz);
        RankedEntry entry{{name, t.uuid, markedLine(fields, t.uuid), kiloHertz(t.downlinkLowHz), kiloHertz(high)},
                          catalogue.positionOf(t.catalogueNumber), rankOf(transponder, modes->first), i};
        ranked.push_back(std::move(entry));
    }
    // With listOrder as the last key, no two entries compare equal, so the order is fully
    // determined.
    std::stable_sort(ranked.begin(), ranked.end(), [](const RankedEntry &a, const RankedEntry &b) {
        return std::tie(a.catalogueOrder, a.rank, a.listOrder) < std::tie(b.catalogueOrder, b.rank, b.listOrder);
    });
    for (RankedEntry &entry : ranked)
        result.entries.push_back(std::move(entry.entry));
    return result;
}

} // namespace velkora::frequencydata
