#include "orbit/OmmForms.h"

#include "orbit/ElementFields.h"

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

std::string readOmmKvn(std::string_view text, const OmmRecordSink &sink)
{
    OmmRecord record;
    // Hands the satellite read so far to the sink; false when the sink stops the reading.
    auto finish = [&] {
        const bool goOn = record.fields.empty() || sink(record);
        record.fields.clear();
        return goOn;
    };
    std::size_t number = 0, pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        const std::string_view line = trimBlanks(text.substr(pos, end - pos));
        pos = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
        ++number;
        const std::size_t equals = line.find('=');
        if (line.starts_with("COMMENT") || equals == std::string_view::npos)
            continue;
        std::string key(trimBlanks(line.substr(0, equals)));
        // A new message header, or a second name, begins the next satellite.
        if ((key == "CCSDS_OMM_VERS" || (key == "OBJECT_NAME" && record.value("OBJECT_NAME"))) && !finish())
            return {};
        if (record.fields.empty())
            record.where = "line " + std::to_string(number);
        record.set(std::move(key), std::string(withoutUnit(line.substr(equals + 1))));
    }
    finish();
    return {};
}

} // namespace velkora::orbit
