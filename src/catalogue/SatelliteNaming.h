#pragma once
// Satellite names: the AMSAT names list (AmsatNames.txt), the naming options
// (SatNameOpt.SQF) and the rule that picks a satellite's name when an element
// file in NASA format is read.

#include "orbit/SatelliteNamer.h"

#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace velkora::catalogue {

struct AmsatName {
    std::string catalogueNumber;  // columns 1-5
    std::string designator;       // columns 7-14
    std::string name;             // columns 16-39, trailing blanks removed
};

inline constexpr std::size_t kMaxAmsatNameLines = 1201;

// One entry per line (8-bit text), at most kMaxAmsatNameLines.
std::vector<AmsatName> parseAmsatNames(std::string_view text);
// Throws platform::SettingsError when the file cannot be read.
std::vector<AmsatName> readAmsatNames(const QString &filePath);

enum class Identification { CatalogueNumber, Designator };

struct SatelliteNameOptions {
    bool useAmsatNames = false;
    bool keepSourceName = true;  // when no AMSAT name is known
    Identification identification = Identification::CatalogueNumber;

    // The three lines of SatNameOpt.SQF: "+"/"-", "+"/"-", "I"/"D" (anything
    // but "D" is "I").
    static SatelliteNameOptions fromFlags(char useAmsat, char keepSource, char identification);
};

// Throws platform::SettingsError when the file cannot be read.
SatelliteNameOptions readSatelliteNameOptions(const QString &filePath);
void writeSatelliteNameOptions(const QString &filePath, const SatelliteNameOptions &options);

// The naming rule, usable directly as the element reader's namer.
class SatelliteNaming {
public:
    SatelliteNaming(SatelliteNameOptions options, std::vector<AmsatName> amsatNames);

    // The final name; empty when the satellite is to be left out.
    std::string operator()(const orbit::NamingRequest &request) const;

private:
    const AmsatName *find(std::string_view identifier, Identification by) const;

    SatelliteNameOptions m_options;
    std::vector<AmsatName> m_amsatNames;
};

} // namespace velkora::catalogue
