#pragma once
// Width of texts as the Japanese ANSI code page (CP932) measures them: a
// full-width character takes two bytes, a half-width one one byte. Tables
// and printed pages align their cells with these.
#include <string>

namespace orvane {

// Bytes of the UTF-8 text once written in CP932.
int AnsiByteLength(const std::string& text);
// Spaces in front until the CP932 byte length reaches `width`.
std::string PadLeftToBytes(const std::string& text, int width);
// Copies of the first character of `fill` after the text until it has
// `width` characters (counted as characters, not bytes).
std::string PadRightWith(const std::string& text, int width, const std::string& fill);
// Drawn width of a text in percent of its byte length: 88 for "ＭＳ ゴシック"
// at size 9, neither bold nor italic; 100 otherwise.
int FontWidthPercent(const std::string& fontName, double fontSize, bool bold, bool italic);

}  // namespace orvane
