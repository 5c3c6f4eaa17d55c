// The calm fill and the plotted values of the wind-direction graphs.
#include <gtest/gtest.h>

#include "charts/DirectionSeries.h"

namespace orvane {
namespace {

// A missing value passes through both functions unchanged.
constexpr float M = kMissingValue;

TEST(DirectionSeries, CalmFill) {
  struct Case {
    const char* what;
    Series speeds;
    Series directions;
    Series filled;
  };
  // A speed from 0 up to 0.2 counts as calm. A calm record takes the direction of the latest
  // earlier record whose speed is above 0.2; missing and negative speeds are skipped as sources
  // and are not filled. With fewer directions than speeds, only the directions that exist change.
  const Case cases[] = {
      {"calm records take the last direction with a speed; a missing speed is passed over",
       {3.0f, 0.1f, 0.0f, M, 0.2f},
       {90, 200, 250, M, 300},
       {90, 90, 90, M, 90}},
      {"hourly: a run of calm hours across a missing one", {2.5f, 0.0f, M, 0.1f}, {45, 10, M, 200}, {45, 45, M, 45}},
      {"0.21 is wind", {3.0f, 0.21f}, {90, 200}, {90, 200}},
      {"a calm first record keeps its direction", {0.0f, 0.1f}, {10, 20}, {10, 10}},
      {"no earlier record with a speed", {M, 0.1f}, {10, 20}, {10, 20}},
      {"a negative speed is neither calm nor a source", {3.0f, -1.0f, 0.1f}, {90, 180, 270}, {90, 180, 90}},
      {"fewer directions than speeds", {3.0f, 0.1f, 0.1f}, {90, 180}, {90, 90}},
  };
  for (const Case& c : cases) {
    Series d = c.directions;
    FillCalmDirections(c.speeds, d);
    EXPECT_EQ(d, c.filled) << c.what;
  }
}

// The filled values are copied from records that are never filled themselves, so a second pass
// changes nothing.
TEST(DirectionSeries, FillTwiceChangesNothingMore) {
  const Series speeds = {3.0f, 0.1f, 0.0f, 2.0f, 0.2f, 0.1f};
  Series d = {10, 20, 30, 40, 50, 60};
  FillCalmDirections(speeds, d);
  const Series once = d;
  FillCalmDirections(speeds, d);
  EXPECT_EQ(d, once);
}

// Values in 0..360 become 360 minus the value, so 0 and 360 swap. Missing values and out-of-range
// ones such as 361 and -0.5 pass through.
TEST(DirectionSeries, NorthPlotsAtTheTop) {
  EXPECT_EQ(PlottedDirections({0, 360, 90, 270, M, 361, -0.5f}), (Series{360, 0, 270, 90, M, 361, -0.5f}));
}

}  // namespace
}  // namespace orvane
