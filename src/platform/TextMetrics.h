#pragma once
// Text measurements apart from any surface: what a text of a given font
// measures on a device, in twips. A page laid out ahead of printing (on a
// recording surface) measures its texts with the printer's own metrics, so
// that centring, shrinking to fit and line steps come out as the device
// will draw them.
#include <string>

#include "platform/DrawSurface.h"

namespace orvane::platform {

class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual double TextWidth(const FontSpec& font, const std::string& text) const = 0;
  virtual double TextHeight(const FontSpec& font, const std::string& text) const = 0;
};

// The fixed metrics of tests: a text is 10 twips per point and CP932 byte
// wide and 20 twips per point high.
class FixedTextMetrics final : public TextMetrics {
 public:
  double TextWidth(const FontSpec& font, const std::string& text) const override;
  double TextHeight(const FontSpec& font, const std::string& text) const override;
};

}  // namespace orvane::platform
