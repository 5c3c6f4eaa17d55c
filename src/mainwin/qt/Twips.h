#pragma once
// Twips of the layout plan to the pixels of the widgets (15 twips a pixel).
#include <QRect>
#include <cmath>

#include "mainwin/MainLayout.h"

namespace orvane {

inline int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

inline QRect PixelRect(const TwipRect& r) {
  return QRect(TwipsToPixels(r.left), TwipsToPixels(r.top), std::max(0, TwipsToPixels(r.width)),
               std::max(0, TwipsToPixels(r.height)));
}

}  // namespace orvane
