/*
 * Splits, trims and locates text within fixed bounds. readFileBytes loads at most kMaxFileBytes,
 * withoutByteOrderMark drops a leading UTF-8 mark, splitLines cuts at most maxLines lines, and
 * placeInText turns a byte offset into a line and column.
 */
#include "orbit/TextLines.h"

#include <algorithm>
#include <fstream>

namespace velkora::orbit {

std::vector<std::string> splitLines(std::string_view text, std::size_t maxLines)
{
    std::vector<std::string> lines;
    std::size_t pos = 0;
    while (pos < text.size() && lines.size() < maxLines) {
        const std::size_t end = text.find_first_of("\r\n", pos);
        const std::size_t stop = end == std::string_view::npos ? text.size() : end;
        // A long line is cut to kMaxLineLength, but pos still moves past its full length, so the
        // excess never becomes a line of its own.
        lines.emplace_back(text.substr(pos, std::min(stop - pos, kMaxLineLength)));
        const bool crLf = text.substr(stop, 2) == "\r\n";
        // A lone CR or LF advances by one. A text that ends in a line end yields no trailing empty
        // line.
        pos = stop + (crLf ? 2 : 1);
    }
    return lines;
}

std::string_view withoutByteOrderMark(std::string_view text)
{
    return text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
}

std::string placeInText(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = lineStart == std::string_view::npos ? offset + 1 : offset - lineStart;
    return "line " + std::to_string(std::count(before.begin(), before.end(), '\n') + 1) + ", column "
           + std::to_string(column);
}

std::optional<std::string> readFileBytes(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    // Read in pieces: a buffer of the full bound would be cleared (64 MB) for
    // every small file.
    std::string bytes;
    char piece[64 * 1024];
    while (bytes.size() < kMaxFileBytes && file) {
        const std::size_t wanted = std::min(sizeof piece, kMaxFileBytes - bytes.size());
        file.read(piece, static_cast<std::streamsize>(wanted));
        // A short or failed read appends only what gcount reports and ends the loop, and the bytes
        // read so far are still returned.
        bytes.append(piece, static_cast<std::size_t>(file.gcount()));
    }
    return bytes;
}

} // namespace velkora::orbit
