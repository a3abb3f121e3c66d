#include "orbit/ElementConversion.h"
#include "orbit/ElementFields.h"
#include "orbit/ElementFileReader.h"
#include "orbit/TwoLineChecksum.h"

namespace velkora::orbit {

namespace {

bool isElementPair(const std::string &line1, const std::string &line2)
{
    // Column 11 of line 2 is the units digit of the inclination.
    return line1.starts_with("1 ") && line2.starts_with("2 ") && line2.size() >= 11
           && line2[10] >= '0' && line2[10] <= '9';
}

// The first "1 "/"2 " pair decides: another "1 " right after it means the
// file has no name lines. Without any pair, name lines are assumed.
bool hasNameLines(const std::vector<std::string> &lines)
{
    const auto pair = firstLinePair(lines);
    return !(pair && *pair + 2 < lines.size() && lines[*pair + 2].starts_with("1 "));
}

// A name line may carry a status in brackets after the name ("NOAA 19 [+]").
std::string_view sourceNameOf(std::string_view nameLine)
{
    const std::string_view name = trimTrailingBlanks(nameLine);
    return name.substr(0, name.find(" ["));
}

} // namespace

void readNasaElements(const std::vector<std::string> &lines, ElementTable &table,
                      const SatelliteNamer &naming)
{
    table.clear();
    table.reserve(lines.size() / 2);
    const bool nameLines = hasNameLines(lines);
    std::size_t i = 0;
    while (i + 1 < lines.size()) {
        const std::string &line1 = lines[i];
        const std::string &line2 = lines[i + 1];
        if (!isElementPair(line1, line2)) {
            ++i;
            continue;
        }
        const std::string_view sourceName = nameLines && i > 0 ? sourceNameOf(lines[i - 1]) : std::string_view();
        ElementSet set;
        extractNasaElements(set, line1, line2);
        if (const int damaged = !checksumMatches(line1) ? 1 : !checksumMatches(line2) ? 2 : 0) {
            const std::string shown = sourceName.empty() ? set.catalogueField : std::string(sourceName);
            table.addProblem("line " + std::to_string(i + damaged) + ": the checksum of " + shown + "'s line "
                             + std::to_string(damaged) + " is wrong; the satellite is left out");
            i += 2;
            continue;
        }
        const NamingRequest request{sourceName, set.catalogueField, set.designator, nameLines};
        std::string name = naming ? naming(request) : std::string(sourceName);
        if (!name.empty()) {
            set.name = name.substr(0, kMaxNameLength);
            table.append(std::move(set), std::move(name));
        }
        i += 2;
    }
}

} // namespace velkora::orbit
