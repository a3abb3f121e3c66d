#pragma once
// How the element reader asks for the name of a satellite. The naming rules
// and the names list live with the satellite catalogue; the reader only needs
// this call.

#include <functional>
#include <string>
#include <string_view>

namespace velkora::orbit {

struct NamingRequest {
    std::string_view sourceName;       // name line of the file; empty without name lines
    std::string_view catalogueNumber;  // line 1, columns 3-7 as written (Alpha-5 above 99,999)
    std::string_view designator;       // line 1, columns 10-17
    bool fileHasNameLines = true;
};

// Gives the final name; an empty name leaves the satellite out.
using SatelliteNamer = std::function<std::string(const NamingRequest &)>;

} // namespace velkora::orbit
