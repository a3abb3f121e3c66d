#pragma once
// Bounded reading of 8-bit text files. The bounds keep a damaged or hostile file (no line ends, gigabytes of noise)
// from using unbounded time or memory.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velkora::orbit {

// Longest line kept; characters beyond it are dropped. Real lines are under 80.
inline constexpr std::size_t kMaxLineLength = 1024;
// Bytes read from a file at most: the whole public catalogue as OMM XML is
// under 50 MB.
inline constexpr std::size_t kMaxFileBytes = 64 * 1024 * 1024;

// The first maxLines lines; CR LF, LF and CR all end a line.
std::vector<std::string> splitLines(std::string_view text, std::size_t maxLines);

// The text without the UTF-8 byte-order mark some programs write in front.
std::string_view withoutByteOrderMark(std::string_view text);

// "line L, column C" of a byte offset, both from 1, for messages about a text.
std::string placeInText(std::string_view text, std::size_t offset);

// The file's first kMaxFileBytes bytes; nothing when it cannot be opened.
std::optional<std::string> readFileBytes(const std::string &path);

} // namespace velkora::orbit
