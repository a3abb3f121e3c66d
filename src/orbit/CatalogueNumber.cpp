/*
 * Converts between catalogue numbers and their five-column text: plain digits below 100,000, and a
 * leading letter standing for two digits above that.
 */
#include "orbit/CatalogueNumber.h"

#include <cstdio>

namespace velkora::orbit {

namespace {

constexpr std::string_view kAlpha5Letters = "ABCDEFGHJKLMNPQRSTUVWXYZ"; // 10 to 33

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<std::uint32_t> parseCatalogueField(std::string_view field)
{
    if (field.empty() || field.size() > 5)
        return std::nullopt;
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const char c = field[i];
        // Only the first column of exactly five may be a letter, and it counts as its place in
        // kAlpha5Letters plus 10. So "A0001" reads 10, then 100, 1000, 10000 and 100001.
        if (i == 0 && field.size() == 5 && kAlpha5Letters.find(c) != std::string_view::npos) {
            number = static_cast<std::uint32_t>(kAlpha5Letters.find(c)) + 10;
            continue;
        }
        // A letter in any other column, or one missing from kAlpha5Letters such as I, O or any
        // lower-case letter, gives nothing.
        if (!isDigit(c) && c != ' ')
            return std::nullopt;
        number = number * 10 + (c == ' ' ? 0 : static_cast<std::uint32_t>(c - '0'));
    }
    return number;
}

std::string catalogueField(std::uint32_t number)
{
    if (number > kMaxAlpha5Number)
        return {};
    char text[8];
    if (number < 100000)
        std::snprintf(text, sizeof text, "%05u", static_cast<unsigned>(number));
    else
        std::snprintf(text, sizeof text, "%c%04u", kAlpha5Letters[number / 10000 - 10],
                      static_cast<unsigned>(number % 10000));
    return text;
}

} // namespace velkora::orbit
