/*
 * Holds a progress bar's value, maximum, text and style, and lays out the bar and the remaining
 * area for a given size.
 */
#include "maint/ProgressBar.h"

#include <algorithm>

namespace orvane {

// Clamps to 0..max, treating a negative max as 0. With max_ 100, 150 becomes 100; with max_ -5,
// any value becomes 0.
void ProgressBarModel::SetValue(int32_t value) { value_ = std::clamp(value, int32_t{0}, std::max(max_, int32_t{0})); }

void ProgressBarModel::SetMax(int32_t max) {
  max_ = max;
  // The current value is clamped again so it never exceeds a lowered maximum.
  SetValue(value_);
}

std::string ProgressBarModel::Text() const { return valueVisible_ ? std::to_string(value_) + unit_ : unit_; }

ProgressBarModel::Layout ProgressBarModel::LayoutIn(double width, double height) const {
  Layout layout;
  // The value is used as a length as it stands, not scaled by max_ against width or height.
  const double v = value_;
  const double h = value_ == 0 ? 0 : height;
  switch (style_) {
    case kLeftToRight:
      layout.bar = {0, 0, v, h};
      layout.rest = {v, 0, width, height};
      break;
    case kBottomUp:
      layout.bar = {0, h, width, h - v};
      layout.rest = {0, 0, width, h - v};
      break;
    case kRightToLeft:
      layout.bar = {width, 0, width - v, h};
      layout.rest = {0, 0, width - v, h};
      break;
    case kTopDown:
      layout.bar = {0, 0, width, v};
      layout.rest = {0, v, width, h};
      break;
    // An unknown style returns the layout with drawn left false.
    default: return layout;
  }
  layout.drawn = true;
  return layout;
}

}  // namespace orvane
