#include "orbit/OmmForms.h"

#include "orbit/ElementFields.h"
#include "orbit/TextLines.h"

#include <limits>

namespace velkora::orbit {

namespace {

// "INCLINATION = 51.6416 [deg]": the unit in brackets is not part of the value.
std::string_view withoutUnit(std::string_view value)
{
    value = trimBlanks(value);
    if (value.ends_with(']'))
        if (const std::size_t open = value.rfind('['); open != std::string_view::npos)
            value = trimBlanks(value.substr(0, open));
    return value;
}

} // namespace

OmmDocument readOmmKvn(std::string_view text)
{
    OmmDocument document;
    OmmRecord record;
    auto finish = [&] {
        if (!record.fields.empty())
            document.records.push_back(std::move(record));
        record = OmmRecord{};
    };
    const std::vector<std::string> lines = splitLines(text, std::numeric_limits<std::size_t>::max());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trimBlanks(lines[i]);
        const std::size_t equals = line.find('=');
        if (line.starts_with("COMMENT") || equals == std::string_view::npos)
            continue;
        std::string key(trimBlanks(line.substr(0, equals)));
        // A new message header, or a second name, begins the next satellite.
        if (key == "CCSDS_OMM_VERS" || (key == "OBJECT_NAME" && record.value("OBJECT_NAME")))
            finish();
        if (record.fields.empty())
            record.where = "line " + std::to_string(i + 1);
        record.set(std::move(key), std::string(withoutUnit(line.substr(equals + 1))));
    }
    finish();
    return document;
}

} // namespace velkora::orbit
