#pragma once
// Catalogue numbers. The two-line format has five columns for them: digits up
// to 99,999, then "Alpha-5" (the first two digits written as one letter, I and
// O left out) up to 339,999. Element messages carry any number.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velkora::orbit {

inline constexpr std::uint32_t kMaxAlpha5Number = 339999;
inline constexpr std::uint32_t kMaxCatalogueNumber = 999999999;

// The five-column field: digits (blanks count as 0) or Alpha-5; nothing for other text.
std::optional<std::uint32_t> parseCatalogueField(std::string_view field);
// The five-column text of a number: "25544", "A0001"; empty above kMaxAlpha5Number,
// which five columns cannot hold.
std::string catalogueField(std::uint32_t number);

} // namespace velkora::orbit
