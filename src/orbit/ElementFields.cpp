/*
 * Reads numbers and text from fixed columns of element lines. A field is cut out by its 1-based
 * column, its blanks become zeros, and the text is parsed with std::from_chars, which ignores the
 * locale; any failure reads as 0. Trimming and ASCII capitals serve the keyed formats.
 */
#include "orbit/ElementFields.h"

#include <charconv>
#include <cmath>

namespace velkora::orbit {

namespace {

// from_chars knows no leading "+", which element files use in exponents.
std::string_view withoutPlus(std::string_view text)
{
    // Only a single leading "+" is removed; "+-5" keeps it and so fails to parse.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+')
        text.remove_prefix(1);
    return text;
}

std::string blanksAsZeros(std::string_view text)
{
    std::string digits(text);
    for (char &c : digits)
        if (c == ' ')
            c = '0';
    return digits;
}

} // namespace

std::optional<double> parseReal(std::string_view text)
{
    text = withoutPlus(text);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed and the value finite; an empty text fails as well.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(std::string_view text)
{
    text = withoutPlus(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside int's range is an error from from_chars and gives nothing.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string_view columnText(std::string_view line, int column, int width)
{
    const auto start = static_cast<std::size_t>(column - 1);
    // A column past the end of the line gives an empty view; substr itself shortens a width that
    // runs past the end.
    if (start >= line.size())
        return {};
    return line.substr(start, static_cast<std::size_t>(width));
}

double realField(std::string_view line, int column, int width)
{
    // For example, " 42" reads as "042", which is 42, and an all-blank field reads as "000", which
    // is 0.
    return parseReal(blanksAsZeros(columnText(line, column, width))).value_or(0);
}

int integerField(std::string_view line, int column, int width)
{
    return parseInteger(blanksAsZeros(columnText(line, column, width))).value_or(0);
}

std::string_view trimTrailingBlanks(std::string_view text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

char capital(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string inCapitals(std::string_view text)
{
    std::string capitals(text);
    for (char &c : capitals)
        c = capital(c);
    return capitals;
}

std::string_view trimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : trimTrailingBlanks(text.substr(first));
}

} // namespace velkora::orbit
