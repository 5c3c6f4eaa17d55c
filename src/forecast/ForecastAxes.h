#pragma once
// Value axes of the 24-hour forecast views, the one part of their drawing
// that follows the data. Pure rules, shared by the screen views and the
// printed forecast pages.
#include <initializer_list>
#include <span>

namespace orvane {

struct ValueAxis {
  double low = 0;
  double top = 0;
  double step = 1;
  // Number of grid lines from low to top.
  int lines() const;
  // Value of grid line i (0 = low).
  double at(int i) const { return low + i * step; }
  bool operator==(const ValueAxis&) const = default;
};

// Temperature: from the smallest and largest value present (missing
// values skipped), each rounded half to even, a step of a fifth of their
// span rounded the same way (0 or 1 become 1.5), seven steps from one step
// below the smallest. Without values -10..60. When the largest value still
// lies above the top, the next whole step is taken and both ends follow,
// so that no value misses the axis.
ValueAxis TemperatureAxis(std::initializer_list<std::span<const float>> series);

// Wind speed: from 0 to the first of 5, 10, .. 30 not below the largest
// value present, in five steps; 0..30 without values or above 30.
ValueAxis WindAxis(std::initializer_list<std::span<const float>> series);

}  // namespace orvane
