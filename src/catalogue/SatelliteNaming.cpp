/*
 * Builds satellite names for the element reader. AmsatNames.txt is split into fixed columns, and
 * SatNameOpt.SQF supplies three flags. SatelliteNaming combines both: operator() picks the
 * identifier the options name, looks it up with find(), and otherwise falls back to the file's own
 * name line or to an empty name.
 */
#include "catalogue/SatelliteNaming.h"

#include "orbit/ElementFields.h"
#include "orbit/TextLines.h"
#include "platform/SettingsFile.h"

namespace velkora::catalogue {

namespace {

// Identifiers compare as text; trailing blanks do not count (an editor may
// have dropped them from a short designator), and an empty one never matches.
bool sameIdentifier(std::string_view a, std::string_view b)
{
    // Only `a` is checked for emptiness after trimming, so an all-blank request identifier never
    // matches, even against a blank list entry.
    a = orbit::trimTrailingBlanks(a);
    return !a.empty() && a == orbit::trimTrailingBlanks(b);
}

std::string column(std::string_view line, int column, int width)
{
    return std::string(orbit::trimTrailingBlanks(orbit::columnText(line, column, width)));
}

} // namespace

std::vector<AmsatName> parseAmsatNames(std::string_view text)
{
    std::vector<AmsatName> names;
    // Number and designator keep their padding here, because sameIdentifier trims them at lookup
    // time.
    for (const std::string &line : orbit::splitLines(text, kMaxAmsatNameLines))
        names.push_back({std::string(orbit::columnText(line, 1, 5)), std::string(orbit::columnText(line, 7, 8)),
                         column(line, 16, 24)});
    return names;
}

std::vector<AmsatName> readAmsatNames(const QString &filePath)
{
    const auto bytes = orbit::readFileBytes(filePath.toStdString());
    if (!bytes)
        throw platform::SettingsError(filePath, "cannot be read");
    return parseAmsatNames(*bytes);
}

SatelliteNameOptions SatelliteNameOptions::fromFlags(char useAmsat, char keepSource, char identification)
{
    // Only '+' turns a flag on, so '-', a blank or any other character reads as off.
    return {useAmsat == '+', keepSource == '+',
            identification == 'D' ? Identification::Designator : Identification::CatalogueNumber};
}

SatelliteNameOptions readSatelliteNameOptions(const QString &filePath)
{
    platform::SettingsReader reader(filePath);
    // The flags are read into locals first because function arguments are evaluated in an
    // unspecified order. Calling flag() three times inside one call could assign the file's lines
    // to the wrong fields.
    const char useAmsat = reader.flag();
    const char keepSource = reader.flag();
    return SatelliteNameOptions::fromFlags(useAmsat, keepSource, reader.flag());
}

void writeSatelliteNameOptions(const QString &filePath, const SatelliteNameOptions &options)
{
    platform::SettingsWriter(filePath)
        .flag(options.useAmsatNames)
        .flag(options.keepSourceName)
        .flag(options.identification == Identification::Designator ? 'D' : 'I')
        .commit();
}

SatelliteNaming::SatelliteNaming(SatelliteNameOptions options, std::vector<AmsatName> amsatNames)
    : m_options(options), m_amsatNames(std::move(amsatNames))
{
}

const AmsatName *SatelliteNaming::find(std::string_view identifier, Identification by) const
{
    for (const AmsatName &entry : m_amsatNames) {
        // The first entry with a non-empty name whose chosen key matches wins, and later
        // duplicates are never reached.
        const std::string &key = by == Identification::Designator ? entry.designator : entry.catalogueNumber;
        if (!entry.name.empty() && sameIdentifier(identifier, key))
            return &entry;
    }
    return nullptr;
}

std::string SatelliteNaming::operator()(const orbit::NamingRequest &request) const
{
    SatelliteNameOptions options = m_options;
    // Without name lines only the AMSAT names can name a satellite.
    if (!request.fileHasNameLines)
        options = {true, false, m_options.identification};
    const std::string sourceName(request.fileHasNameLines ? request.sourceName : std::string_view());
    if (!options.useAmsatNames)
        return sourceName;

    const bool byDesignator = options.identification == Identification::Designator;
    const std::string_view identifier = byDesignator ? request.designator : request.catalogueNumber;
    if (const AmsatName *entry = find(identifier, options.identification))
        return entry->name;
    // By catalogue number the source name stays whatever the keep option says.
    return !byDesignator || options.keepSourceName ? sourceName : std::string();
}

} // namespace velkora::catalogue
