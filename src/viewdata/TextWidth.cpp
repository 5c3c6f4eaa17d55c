#include "viewdata/TextWidth.h"

#include "platform/TextCodec.h"

namespace orvane {

int AnsiByteLength(const std::string& text) { return static_cast<int>(platform::ToCp932(text).size()); }

std::string PadLeftToBytes(const std::string& text, int width) {
  const int length = AnsiByteLength(text);
  if (length >= width) return text;
  return std::string(static_cast<size_t>(width - length), ' ') + text;
}

int FontWidthPercent(const std::string& fontName, double fontSize, bool bold, bool italic) {
  if (fontName == "ＭＳ ゴシック" && fontSize == 9 && !bold && !italic) return 88;
  return 100;
}

}  // namespace orvane
