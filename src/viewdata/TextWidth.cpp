/*
 * Measures and pads texts for fixed-width cells. Byte widths come from the CP932 form of the UTF-8
 * text, while right padding counts UTF-8 characters by skipping continuation bytes.
 */
#include "viewdata/TextWidth.h"

#include <algorithm>

#include "platform/TextCodec.h"

namespace orvane {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Counts code points: every byte that is not a 10xxxxxx continuation byte starts one.
int CharacterCount(const std::string& text) {
  int n = 0;
  for (char c : text) {
    if (!IsContinuationByte(c)) ++n;
  }
  return n;
}

// The first UTF-8 character of the text.
std::string FirstCharacter(const std::string& text) {
  size_t n = 1;
  while (n < text.size() && IsContinuationByte(text[n])) ++n;
  return text.substr(0, n);
}

}  // namespace

int AnsiByteLength(const std::string& text) {
  // ASCII takes one byte each in CP932: the numbers and formats of every
  // table cell need no conversion.
  const bool ascii =
      std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; });
  if (ascii) return static_cast<int>(text.size());
  return static_cast<int>(platform::ToCp932(text).size());
}

std::string PadLeftToBytes(const std::string& text, int width) {
  const int length = AnsiByteLength(text);
  // For example, "12.3" (4 bytes) at width 6 gets two spaces; a text already as wide or wider
  // comes back unchanged.
  if (length >= width) return text;
  return std::string(static_cast<size_t>(width - length), ' ') + text;
}

std::string PadRightWith(const std::string& text, int width, const std::string& fill) {
  // An empty fill leaves the text as it is; of a longer fill only the first character is repeated.
  if (fill.empty()) return text;
  const std::string piece = FirstCharacter(fill);
  std::string out = text;
  for (int n = CharacterCount(text); n < width; ++n) out += piece;
  return out;
}

int FontWidthPercent(const std::string& fontName, double fontSize, bool bold, bool italic) {
  if (fontName == "ＭＳ ゴシック" && fontSize == 9 && !bold && !italic) return 88;
  return 100;
}

}  // namespace orvane
