#pragma once
// Checks of a rendered picture: what was drawn where.
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>
#include <map>

namespace orvane::test {

// Pixels of exactly this colour (alpha ignored).
inline int CountPixels(const QImage& img, QRgb rgb) {
  int n = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) == (rgb & 0xFFFFFF)) ++n;
  return n;
}

// Whether something is drawn inside `area` (its border of `margin` pixels
// left out), as text is: a pixel that stands out from the area's own
// background (its most frequent colour) by more than `contrast` in a
// colour channel.
inline bool HasInk(const QImage& img, const QRect& area, int margin = 2, int contrast = 60) {
  const QRect inner = area.adjusted(margin, margin, -margin, -margin).intersected(img.rect());
  std::map<QRgb, int> counts;
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x) ++counts[img.pixel(x, y)];
  if (counts.empty()) return false;
  const QRgb back = std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                      return a.second < b.second;
                    })->first;
  for (const auto& [colour, n] : counts) {
    if (std::abs(qRed(colour) - qRed(back)) > contrast || std::abs(qGreen(colour) - qGreen(back)) > contrast ||
        std::abs(qBlue(colour) - qBlue(back)) > contrast)
      return true;
  }
  return false;
}

}  // namespace orvane::test
