#pragma once
// The four forms an OMM file is served in, each read into the same records:
// CSV with a header row of OMM keys (any column order, RFC 4180 quoting);
// XML as the CCSDS NDM schema has it (with or without namespaces, several
// OMMs a file); JSON, an array of objects keyed by the OMM names; and KVN,
// "KEY = value" lines, one OMM after the other.

#include "orbit/OmmRecord.h"

#include <string_view>

namespace velkora::orbit {

std::string readOmmCsv(std::string_view text, const OmmRecordSink &sink);
std::string readOmmXml(std::string_view text, const OmmRecordSink &sink);
std::string readOmmJson(std::string_view text, const OmmRecordSink &sink);
std::string readOmmKvn(std::string_view text, const OmmRecordSink &sink);

} // namespace velkora::orbit
