/*
 * Checks the range statistics and fill helpers over a Series, where kMissingValue marks an absent
 * value. Each statistic takes an optional inclusive first and last index and skips missing
 * entries. When nothing is left to use, it returns the missing value, and the label lookup returns
 * the text "-999". The fills change only the indices they are given.
 */
#include "viewdata/SeriesStats.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Short alias so the expected series read as they print.
constexpr float M = kMissingValue;

TEST(SeriesStats, AllMissingRangeGivesNoResult) {
  const Series s = {M, M, M};
  const TextSeries labels = {"N", "E", "S"};
  EXPECT_EQ(MaxOfRange(s), M);
  EXPECT_EQ(MinOfRange(s), M);
  EXPECT_EQ(MeanOfRange(s), M);
  EXPECT_EQ(SumOfRange(s), M);
  EXPECT_EQ(VectorMeanOfRange(s), M);
  EXPECT_EQ(LabelAtMaxOfRange(s, labels), "-999");
}

// Only the three present values count: the sum is 2 + 4 - 1.5 = 4.5, and the mean divides by 3,
// not 5, giving 1.5. Ranges are inclusive: (1, 1) takes index 1 alone, an empty first with a last
// of 2 covers indices 0 to 2, and a first of 2 alone runs to the end.
TEST(SeriesStats, SkipsMissingValues) {
  const Series s = {M, 2.0f, M, 4.0f, -1.5f};
  EXPECT_FLOAT_EQ(MaxOfRange(s), 4.0f);
  EXPECT_FLOAT_EQ(MinOfRange(s), -1.5f);
  EXPECT_FLOAT_EQ(SumOfRange(s), 4.5f);
  EXPECT_FLOAT_EQ(MeanOfRange(s), 1.5f);
  EXPECT_FLOAT_EQ(SumOfRange(s, 1, 1), 2.0f);
  EXPECT_FLOAT_EQ(MaxOfRange(s, {}, 2), 2.0f);
  EXPECT_FLOAT_EQ(MinOfRange(s, 2), -1.5f);
}

// Whether any value was present, not the size of the sum, decides between 0 and missing.
TEST(SeriesStats, SumOfZerosIsZeroNotMissing) { EXPECT_EQ(SumOfRange(Series{0.0f, 0.0f, M}), 0.0f); }

// The searches begin at 9999 for the minimum and -1000 for the maximum, and a value equal to that
// start is not taken, so the result stays missing.
TEST(SeriesStats, ExtremesHaveFixedStartingPoints) {
  EXPECT_EQ(MinOfRange(Series{9999.0f, M}), M);
  EXPECT_EQ(MinOfRange(Series{9998.0f, M}), 9998.0f);
  EXPECT_EQ(MaxOfRange(Series{-1000.0f, M}), M);
}

// A first index greater than the last is treated as an empty range rather than swapped.
TEST(SeriesStats, ReversedRangeGivesNoResultAndFillsNothing) {
  Series s(8, 5.0f);
  const TextSeries labels(8, "N");
  EXPECT_EQ(MaxOfRange(s, 5, 4), M);
  EXPECT_EQ(MinOfRange(s, 5, 4), M);
  EXPECT_EQ(MeanOfRange(s, 5, 4), M);
  EXPECT_EQ(SumOfRange(s, 5, 4), M);
  EXPECT_EQ(VectorMeanOfRange(s, 5, 4), M);
  EXPECT_EQ(LabelAtMaxOfRange(s, labels, 5, 4), "-999");
  FillRangeWithOne(s, 5, 4);
  FillRangeMissing(s, 5, 4);
  EXPECT_EQ(s, Series(8, 5.0f));
  TextSeries t(8, "a");
  FillTextRangeMissing(t, 5, 4);
  EXPECT_EQ(t, TextSeries(8, "a"));
}

TEST(SeriesStats, FillMissingMarksTheRangeOrTheWholeSeries) {
  Series s(5, 2.0f);
  FillRangeMissing(s, 1, 2);
  EXPECT_EQ(s, (Series{2.0f, M, M, 2.0f, 2.0f}));
  TextSeries t(3, "x");
  FillTextRangeMissing(t);
  EXPECT_EQ(t, TextSeries(3, "-999"));
}

// A first of -3 and a last of 10 on two values clip to indices 0 and 1, summing to 3. An empty
// series leaves nothing and gives missing.
TEST(SeriesStats, RangeBeyondTheSeriesIsClipped) {
  const Series s = {1.0f, 2.0f};
  EXPECT_FLOAT_EQ(SumOfRange(s, -3, 10), 3.0f);
  EXPECT_EQ(SumOfRange(Series{}, 0, 0), M);
}

// Exact equality: the expected value adds the floats in order and divides in float, so a sum kept
// in double would round differently.
TEST(SeriesStats, MeanIsKeptInSinglePrecision) {
  const Series s = {0.1f, 0.2f, 0.3f};
  float sum = 0.1f;
  sum += 0.2f;
  sum += 0.3f;
  EXPECT_EQ(MeanOfRange(s), sum / 3.0f);
}

// Equal maxima at indices 1 and 2 give the label of index 1. Narrowing the range to index 2 alone
// gives its own label.
TEST(SeriesStats, LabelAtMaxTakesTheFirstOfEqualMaxima) {
  const Series s = {3.0f, 7.0f, 7.0f};
  const TextSeries labels = {"N", "E", "S"};
  EXPECT_EQ(LabelAtMaxOfRange(s, labels), "E");
  EXPECT_EQ(LabelAtMaxOfRange(s, labels, 2, 2), "S");
}

struct VectorCase {
  Series values;
  double expected;
};

// Directions are averaged as unit vectors: 0 and 90 give 45, and the missing entry beside 90 is
// skipped. 350 with 10 gives north (0 or 360), where an arithmetic mean would give 180.
TEST(SeriesStats, VectorMeanOfDirections) {
  const VectorCase cases[] = {{{45.0f}, 45.0},    {{170.0f, 190.0f}, 180.0}, {{260.0f, 280.0f}, 270.0},
                              {{90.0f, M}, 90.0}, {{300.0f, 320.0f}, 310.0}, {{0.0f, 90.0f}, 45.0}};
  for (const VectorCase& c : cases) {
    EXPECT_NEAR(VectorMeanOfRange(c.values), c.expected, 1e-3) << c.expected;
  }
  const float north = VectorMeanOfRange(Series{350.0f, 10.0f});
  EXPECT_TRUE(std::abs(north) < 1e-3 || std::abs(north - 360.0f) < 1e-3) << north;
}

TEST(SeriesStats, FillsChangeOnlyTheRange) {
  Series s(5, 2.0f);
  FillRangeWithOne(s, 1, 2);
  EXPECT_EQ(s, (Series{2.0f, 1.0f, 1.0f, 2.0f, 2.0f}));
  // A first index without a last fills through the end, here indices 3 and 4.
  FillRangeWithOne(s, 3);
  EXPECT_EQ(s, (Series{2.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
}

}  // namespace
}  // namespace orvane
