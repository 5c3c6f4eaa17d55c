#pragma once
// The state of a progress bar with a centred value text: value, maximum,
// style, unit and the rectangles the bar and the rest of the field take.
// Values are in units of the maximum in both directions: a surface of the
// maximum's width and height, which the drawing scales to its pixels.
#include <cstdint>
#include <string>

namespace orvane {

struct ProgressRect {
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // two corners, in bar units

  bool operator==(const ProgressRect&) const = default;
};

class ProgressBarModel {
 public:
  enum Style { kLeftToRight = 0, kBottomUp = 1, kRightToLeft = 2, kTopDown = 3 };

  int32_t Value() const { return value_; }
  // Held within 0 and the maximum.
  void SetValue(int32_t value);
  int32_t Max() const { return max_; }
  // Takes the value down with it when it is lower.
  void SetMax(int32_t max);
  int32_t BarStyle() const { return style_; }
  void SetBarStyle(int32_t style) { style_ = style; }
  bool ValueVisible() const { return valueVisible_; }
  void SetValueVisible(bool visible) { valueVisible_ = visible; }
  const std::string& Unit() const { return unit_; }
  void SetUnit(const std::string& unit) { unit_ = unit; }

  // The value followed by the unit, or the unit alone.
  std::string Text() const;
  // The bar and the rest of the field for a field of `width` x `height`
  // units; a value of 0 gives both no height. A style outside 0 to 3 has
  // neither (`drawn` false).
  struct Layout {
    bool drawn = false;
    ProgressRect bar;
    ProgressRect rest;
  };
  Layout LayoutIn(double width, double height) const;

 private:
  int32_t value_ = 0;
  int32_t max_ = 100;
  int32_t style_ = kLeftToRight;
  bool valueVisible_ = true;
  std::string unit_ = "%";
};

}  // namespace orvane
