#pragma once
// Small helpers used across the program: path joining, two-digit numbers
// and folder creation. Dates and times: app/LocalTime.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The path ending with the path separator ("/"): "a" -> "a/", "a/" -> "a/",
// "" -> "/".
std::string AddBackslash(const std::string& path);

// n in decimal with a "0" in front, last two characters: 7 -> "07",
// 123 -> "23", -5 -> "-5", -12 -> "12".
std::string FormatTwoDigits(int32_t n);

// The pieces of `text` between the separators, empty pieces included; a text
// without a separator is one piece.
std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);

// The value of 1 to `maxDigits` decimal digits and nothing else around
// them; nullopt for any other text. `maxDigits` is at most 9.
std::optional<int> DigitsValue(std::string_view text, size_t maxDigits);

// Creates every folder of the path, prefix by prefix; failures are ignored.
void MakeFolderTree(const std::string& path);

}  // namespace orvane
