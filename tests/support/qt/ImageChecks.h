#pragma once
// Pixel counts of a rendered picture, for tests that check what was drawn.
#include <QImage>

namespace orvane::test {

// Pixels of exactly this colour (alpha ignored).
inline int CountPixels(const QImage& img, QRgb rgb) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++n;
  return n;
}

}  // namespace orvane::test
