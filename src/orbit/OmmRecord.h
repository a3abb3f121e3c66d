#pragma once
// One satellite of an Orbit Mean-elements Message (OMM), whatever form the
// file had (CSV, XML, JSON or KVN): its keys and their values as text, and
// where it stood in the file for messages.

#include "orbit/ElementSet.h"
#include "orbit/SatelliteNamer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkora::orbit {

class ElementTable;

struct OmmRecord {
    std::string where;  // "line 12", "object 3"
    std::vector<std::pair<std::string, std::string>> fields; // key in capitals, value trimmed

    const std::string *value(std::string_view key) const;
    void set(std::string key, std::string value);
};

// Takes each satellite as a reader finishes it (a whole catalogue is not held
// twice); false stops the reading.
using OmmRecordSink = std::function<bool(const OmmRecord &)>;
// Hands the text's satellites to the sink; returns where and why the text is
// not well-formed, empty when it is.
using OmmReader = std::string (*)(std::string_view text, const OmmRecordSink &sink);

// Keys every satellite must have; a file without one of them is refused.
extern const std::vector<std::string_view> kRequiredOmmKeys;

// "2026-12-13T12:17:46.666368" (a day of year, "2026-347T...", and a final
// "Z" too) as the two-line epoch value YYDDD.ddd... and its century. The
// value is formed from the exact decimal fraction of the day, so an epoch
// written from a two-line set gives the same number as the set.
struct OmmEpoch {
    double yyddd = 0;
    int century = 0;
};
std::optional<OmmEpoch> parseOmmEpoch(std::string_view text);

// "1998-067A" is written "98067A" in the two-line format; other text stays.
std::string designatorOfObjectId(std::string_view objectId);

// Refills the table with the satellites the reader finds in the text (a
// byte-order mark in front is passed over).
// Satellites with an unreadable value or of an ephemeris type other than SGP4
// (0) are left out with one problem each; a missing required key or a text
// that is not well-formed leaves the table empty with one problem.
void readOmm(OmmReader reader, std::string_view text, ElementTable &table, const SatelliteNamer &naming);

} // namespace velkora::orbit
