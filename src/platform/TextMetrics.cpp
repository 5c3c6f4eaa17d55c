/*
 * Sizes texts from the point size alone, with widths also counting CP932 bytes.
 */
#include "platform/TextMetrics.h"

#include "platform/TextCodec.h"

namespace orvane::platform {

double FixedTextMetrics::TextWidth(const FontSpec& font, const std::string& text) const {
  // A two-byte character counts twice: "あ" at 9 points is 2 × 9 × 10 = 180 twips.
  return static_cast<double>(ToCp932(text).size()) * font.size * 10.0;
}

double FixedTextMetrics::TextHeight(const FontSpec& font, const std::string&) const { return font.size * 20.0; }

}  // namespace orvane::platform
