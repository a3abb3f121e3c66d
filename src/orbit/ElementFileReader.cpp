#include "orbit/ElementFileReader.h"

#include "orbit/TextLines.h"

namespace velkora::orbit {

std::optional<std::size_t> firstLinePair(const std::vector<std::string> &lines)
{
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].starts_with("1 ") && lines[i + 1].starts_with("2 "))
            return i;
    return std::nullopt;
}

ElementFileFormat detectElementFormat(const std::vector<std::string> &lines)
{
    if (firstLinePair(lines))
        return ElementFileFormat::NasaTwoLine;
    for (const std::string &line : lines)
        if (line.find("Satellite:") != std::string::npos)
            return ElementFileFormat::AmsatVerbose;
    return ElementFileFormat::NothingFound;
}

ElementFileFormat detectElementFileFormat(const std::string &path)
{
    const auto bytes = readFileBytes(path);
    if (!bytes)
        return ElementFileFormat::NothingFound;
    return detectElementFormat(splitLines(*bytes, kMaxElementFileLines));
}

int readElementText(std::string_view text, ElementTable &table, const ElementReadOptions &options)
{
    const std::vector<std::string> lines = splitLines(text, kMaxElementFileLines);
    switch (detectElementFormat(lines)) {
    case ElementFileFormat::NasaTwoLine:
        readNasaElements(lines, table, options.naming);
        break;
    case ElementFileFormat::AmsatVerbose:
        readAmsatElements(lines, table);
        break;
    case ElementFileFormat::NothingFound:
        table.clear();
        break;
    }
    table.convertAll(options.model, options.century);
    return table.count();
}

int readElementFile(const std::string &path, ElementTable &table, const ElementReadOptions &options)
{
    const auto bytes = readFileBytes(path);
    return readElementText(bytes ? std::string_view(*bytes) : std::string_view(), table, options);
}

} // namespace velkora::orbit
