#pragma once
// Small helpers used across the program: path joining, two-digit numbers
// and folder creation. Dates and times: app/LocalTime.h.
#include <cstdint>
#include <string>

namespace orvane {

// The path ending with the path separator ("/"): "a" -> "a/", "a/" -> "a/",
// "" -> "/".
std::string AddBackslash(const std::string& path);

// n in decimal with a "0" in front, last two characters: 7 -> "07",
// 123 -> "23", -5 -> "-5", -12 -> "12".
std::string FormatTwoDigits(int32_t n);

// Creates every folder of the path, prefix by prefix; failures are ignored.
void MakeFolderTree(const std::string& path);

}  // namespace orvane
