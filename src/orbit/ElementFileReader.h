#pragma once
// Reading element files: NASA two-line sets (with or without name lines), the
// AMSAT verbose format, and Orbit Mean-elements Messages as CSV, XML, JSON or
// KVN. The format is told by the content, not the file name. Any file, however
// damaged, gives a table of whatever could be recognised, possibly empty, with
// the table's problems saying what was left out; nothing throws.

#include "orbit/ElementSet.h"
#include "orbit/ElementTable.h"
#include "orbit/SatelliteNamer.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkora::orbit {

enum class ElementFileFormat { NothingFound, NasaTwoLine, AmsatVerbose, OmmCsv, OmmXml, OmmJson, OmmKvn };

struct ElementReadOptions {
    OrbitModel model = OrbitModel::Sgp4Sdp4;
    int century = 2000;     // see convertElementSet
    SatelliteNamer naming;  // when empty, a satellite keeps its source name
};

// The first line that begins "1 " followed by one that begins "2 ".
std::optional<std::size_t> firstLinePair(const std::vector<std::string> &lines);

ElementFileFormat detectElementFormat(std::string_view text);
// The OMM form of a text by its beginning; nothing for other text.
std::optional<ElementFileFormat> ommFormOf(std::string_view text);
ElementFileFormat detectElementFileFormat(const std::string &path);

// Refill the table with the raw values of the element sets; they do not convert.
void readNasaElements(const std::vector<std::string> &lines, ElementTable &table,
                      const SatelliteNamer &naming);
void readAmsatElements(const std::vector<std::string> &lines, ElementTable &table);

// Detect the format, refill the table, convert all element sets; returns the count.
int readElementText(std::string_view text, ElementTable &table, const ElementReadOptions &options);
// A missing or unreadable file gives an empty table.
int readElementFile(const std::string &path, ElementTable &table, const ElementReadOptions &options);

} // namespace velkora::orbit
