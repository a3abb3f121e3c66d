/*
 * Fills an element table from AMSAT verbose text. Each "Satellite:" line starts a set, and the
 * nine values are then looked for in a fixed key order on the lines below it, each search starting
 * after the previous hit. Values stay raw; conversion is left to the caller. Reading stops at the
 * first set whose keys are not all found, and that set is not added.
 */
#include "orbit/ElementFields.h"
#include "orbit/ElementFileReader.h"

#include <array>
#include <optional>

namespace velkora::orbit {

namespace {

constexpr std::string_view kSatelliteKey = "Satellite:";
// The name is taken from at most this many characters after the key, then trimmed.
constexpr std::size_t kNameLength = 11;

// The keys in the order the values follow a satellite's name line.
enum Value { Epoch, Inclination, Raan, Eccentricity, ArgPerigee, MeanAnomaly, MeanMotion, DecayRate, Revolution, ValueCount };
// Keys are matched anywhere in a line as a substring, so each one is also found inside a longer
// label.
constexpr std::array<std::string_view, ValueCount> kKeys = {
    "time:", "nation:", "node:", "city:", "igee:", "maly:", "motion:", "rate:", "rev:"};

std::optional<std::size_t> findLine(const std::vector<std::string> &lines, std::size_t from, std::string_view key)
{
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].find(key) != std::string::npos)
            return i;
    return std::nullopt;
}

// The text after the key, trimmed and cut at the first blank.
double valueAfter(std::string_view line, std::string_view key)
{
    // For example, with key "motion:", the line "Mean motion: 14.2 rev/day" gives " 14.2 rev/day",
    // trimmed and cut at the blank to "14.2", which reads 14.2; an unreadable value counts as 0.
    std::string_view text = trimBlanks(line.substr(line.find(key) + key.size()));
    text = text.substr(0, text.find(' '));
    return parseReal(text).value_or(0);
}

RawElements rawElementsFrom(const std::array<double, ValueCount> &v)
{
    RawElements raw;
    raw.epoch = v[Epoch];
    raw.inclination = v[Inclination];
    raw.raan = v[Raan];
    raw.eccentricity = v[Eccentricity];
    raw.argPerigee = v[ArgPerigee];
    raw.meanAnomaly = v[MeanAnomaly];
    raw.meanMotion = v[MeanMotion];
    raw.ndot2 = v[DecayRate];
    raw.revolution = v[Revolution];
    return raw;
}

} // namespace

void readAmsatElements(const std::vector<std::string> &lines, ElementTable &table)
{
    // The table is refilled from empty; sets completed before a stop are kept.
    table.clear();
    std::size_t next = 0;
    for (;;) {
        const auto nameLine = findLine(lines, next, kSatelliteKey);
        if (!nameLine)
            return;
        const std::string &line = lines[*nameLine];
        const std::size_t nameStart = line.find(kSatelliteKey) + kSatelliteKey.size();
        const std::string name(trimBlanks(std::string_view(line).substr(nameStart, kNameLength)));

        std::array<double, ValueCount> values{};
        next = *nameLine + 1;
        for (std::size_t k = 0; k < ValueCount; ++k) {
            const auto found = findLine(lines, next, kKeys[k]);
            if (!found)
                return;
            values[k] = valueAfter(lines[*found], kKeys[k]);
            next = *found + 1;
        }

        ElementSet set;
        set.fromAmsatFile = true;
        set.elementSetNumber = "000";
        set.raw = rawElementsFrom(values);
        // A repeated name is stored without a name, so a selection by name
        // always finds the first of them.
        if (table.indexOf(name) == 0)
            set.name = name;
        table.append(std::move(set), name);
    }
}

} // namespace velkora::orbit
