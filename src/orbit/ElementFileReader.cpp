/*
 * Tells the format of an element text from its content, passes the text to the matching reader,
 * then converts every stored set. OMM forms are tried first on the start of the text. Only if none
 * matches is the text split into lines and checked for a two-line pair, then for an AMSAT
 * "Satellite:" line. Text that matches nothing, or a file that cannot be read, leaves an empty
 * table with a problem recorded.
 */
#include "orbit/ElementFileReader.h"

#include "orbit/ElementFields.h"
#include "orbit/OmmForms.h"
#include "orbit/TextLines.h"

#include <limits>

namespace velkora::orbit {

namespace {

constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();

std::string_view firstContent(std::string_view text)
{
    text = withoutByteOrderMark(text);
    // Leading spaces, tabs and line ends are skipped, so blank first lines do not hide the form.
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    return start == std::string_view::npos ? std::string_view() : text.substr(start);
}

ElementFileFormat detectLineFormat(const std::vector<std::string> &lines)
{
    // A two-line pair anywhere takes precedence over an AMSAT marker.
    if (firstLinePair(lines))
        return ElementFileFormat::NasaTwoLine;
    for (const std::string &line : lines)
        if (line.find("Satellite:") != std::string::npos)
            return ElementFileFormat::AmsatVerbose;
    return ElementFileFormat::NothingFound;
}

} // namespace

std::optional<ElementFileFormat> ommFormOf(std::string_view text)
{
    const std::string_view content = firstContent(text);
    // The names show near the start; an HTML page or other JSON is no element message.
    const std::string beginning = inCapitals(content.substr(0, 64 * 1024));
    const bool named = beginning.find("OBJECT_NAME") != std::string::npos
                       || beginning.find("NORAD_CAT_ID") != std::string::npos;
    // Text starting with '<', '[' or '{' that fails these tests returns nothing here, and
    // readElementText then tries the line formats on it.
    if (content.starts_with('<'))
        return named && beginning.find("OMM") != std::string::npos ? std::optional(ElementFileFormat::OmmXml)
                                                                    : std::nullopt;
    if (content.starts_with('[') || content.starts_with('{'))
        return named ? std::optional(ElementFileFormat::OmmJson) : std::nullopt;
    const std::string line = beginning.substr(0, beginning.find_first_of("\r\n"));
    // KVN begins with its header, a comment (which has no "=") or the first key.
    const std::string_view key = trimBlanks(std::string_view(line).substr(0, line.find('=')));
    // The key is the first line's text before "=", trimmed; for example, "object_name = ISS" gives
    // OBJECT_NAME.
    if (line.starts_with("COMMENT")
        || (line.find('=') != std::string::npos
            && (key == "CCSDS_OMM_VERS" || key == "OBJECT_NAME" || key == "NORAD_CAT_ID")))
        return ElementFileFormat::OmmKvn;
    // CSV is recognised by a comma in the first line together with one of the names near the
    // start.
    if (line.find(',') != std::string::npos && named)
        return ElementFileFormat::OmmCsv;
    return std::nullopt;
}

std::optional<std::size_t> firstLinePair(const std::vector<std::string> &lines)
{
    // The "2 " line must directly follow the "1 " line; the index returned is that of the "1 "
    // line.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].starts_with("1 ") && lines[i + 1].starts_with("2 "))
            return i;
    return std::nullopt;
}

ElementFileFormat detectElementFormat(std::string_view text)
{
    if (const auto omm = ommFormOf(text))
        return *omm;
    return detectLineFormat(splitLines(text, kAllLines));
}

ElementFileFormat detectElementFileFormat(const std::string &path)
{
    const auto bytes = readFileBytes(path);
    return bytes ? detectElementFormat(*bytes) : ElementFileFormat::NothingFound;
}

int readElementText(std::string_view text, ElementTable &table, const ElementReadOptions &options)
{
    const auto omm = ommFormOf(text);
    // The OMM readers take the whole text, so only the line formats need it split into lines.
    const std::vector<std::string> lines = omm ? std::vector<std::string>() : splitLines(text, kAllLines);
    switch (omm ? *omm : detectLineFormat(lines)) {
    case ElementFileFormat::NasaTwoLine: readNasaElements(lines, table, options.naming); break;
    case ElementFileFormat::AmsatVerbose: readAmsatElements(lines, table); break;
    case ElementFileFormat::OmmCsv: readOmm(readOmmCsv, text, table, options.naming); break;
    case ElementFileFormat::OmmXml: readOmm(readOmmXml, text, table, options.naming); break;
    case ElementFileFormat::OmmJson: readOmm(readOmmJson, text, table, options.naming); break;
    case ElementFileFormat::OmmKvn: readOmm(readOmmKvn, text, table, options.naming); break;
    case ElementFileFormat::NothingFound:
        table.clear();
        // Said, so that a tracker without a display does not track nothing in silence.
        table.addProblem("no element set found in the file");
        break;
    }
    // Readers store raw values only, so every set is converted here; an empty table passes through
    // harmlessly.
    table.convertAll(options.model, options.century);
    return table.count();
}

int readElementFile(const std::string &path, ElementTable &table, const ElementReadOptions &options)
{
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        table.clear();
        table.addProblem("the file cannot be read");
        return 0;
    }
    return readElementText(*bytes, table, options);
}

} // namespace velkora::orbit
