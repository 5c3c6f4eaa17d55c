/*
 * Checks axis-scale selection. ChooseLadder(kind, unit) returns either a ladder or a range
 * message, and RunLadder(ladder, min, max, noLimit) turns the data range into an optional
 * AxisScale {lo, hi, n, format}. Temperature and pressure ladders centre a window on the data,
 * maximum-only ladders take the first row whose hi reaches the maximum, net-radiation rows need
 * both bounds strictly inside, and some kinds give fixed scales. LadderEndRow and UnknownKindScale
 * supply defined scales when no row holds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "charts/ScaleLadders.h"

namespace orvane {
namespace {

// The missing-value marker, passed as min or max to test the no-data paths.
constexpr float kNone = -999.0f;

struct LadderCase {
  int16_t kind;
  int16_t unit;
  float min;
  float max;
  float lo;
  float hi;
  int16_t n;
  const char* format;
};

// Uses EXPECT rather than ASSERT so a failing pair is reported and a default scale is returned,
// which then fails the comparison in the caller while the other cases still run.
AxisScale Scale(int16_t kind, int16_t unit, float min, float max, bool noLimit = false) {
  const LadderChoice c = ChooseLadder(kind, unit);
  EXPECT_TRUE(c.ladder.has_value()) << kind << "/" << unit;
  if (!c.ladder) return {};
  const auto s = RunLadder(*c.ladder, min, max, noLimit);
  EXPECT_TRUE(s.has_value()) << kind << "/" << unit << " " << min << ".." << max;
  return s.value_or(AxisScale{});
}

void ExpectAll(const std::vector<LadderCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(Scale(c.kind, c.unit, c.min, c.max), (AxisScale{c.lo, c.hi, c.n, c.format}))
        << "kind " << c.kind << " unit " << c.unit << " data " << c.min << ".." << c.max;
  }
}

TEST(ScaleLadders, TemperatureWindowsFollowTheMiddleOfTheData) {
  ExpectAll({
      {0, 0, kNone, 20, -10, 50, 6, "##0"},
      {0, 0, 5, kNone, -10, 50, 6, "##0"},
      {0, 0, 3.2f, 17.9f, 0, 25, 5, "#0"},
      {0, 0, -3, 4, -10, 15, 5, "##0"},
      {0, 0, -12, -2, -15, 10, 5, "##0"},
      {0, 0, 0, 22, -5, 30, 7, "##0"},  // c = 11, d = 11: 35-degree window at b = 10
      {0, 0, 5, 29, 0, 35, 7, "#0"},    // c = 17, d = 12, b = 15
      {0, 0, -5, 35, -10, 50, 6, "##0"},
      {0, 0, -15, 35, -50, 50, 4, "##0"},
      {0, 0, 20, 60, -50, 50, 4, "##0"},      // d = 20 with data above 50
      {0, 0, 4.5f, 4.5f, -10, 15, 5, "##0"},  // c = 4.5 rounds to even 4: b = 0, not 5
      {0, 1, kNone, 50, 14, 122, 6, "##0"},
      {0, 1, 40, 60, 32, 72, 5, "##0"},  // c = 50, b = 48
      {0, 1, 20, 60, 16, 72, 7, "##0"},  // d = 20, b = 40
      {0, 1, 20, 100, 14, 122, 6, "##0"},
      {0, 1, 0, 100, -58, 122, 4, "##0"},
  });
}

TEST(ScaleLadders, PressureWindowsAndFixedRows) {
  ExpectAll({
      {4, 0, 1005, 1015, 990, 1040, 5, "###0"},
      {4, 1, 1005, 1015, 990, 1040, 5, "###0"},
      {4, 0, kNone, 1000, 940, 1060, 4, "###0"},
      {4, 0, 960, 1040, 950, 1050, 5, "###0"},
      {4, 0, 1020, 1060, 1020, 1070, 5, "###0"},  // c = 1040, d = 20
      {4, 0, 975, 1029, 970, 1030, 6, "###0"},    // d = 27
      {4, 0, 900, 1055, 900, 1060, 4, "###0"},
      {4, 2, 740, 755, 730, 770, 4, "##0"},
      {4, 2, 741, 759, 740, 760, 4, "##0"},
      {4, 2, 721, 779, 720, 780, 6, "##0"},
      {4, 2, 711, 789, 710, 790, 4, "###0"},
      {4, 2, 700, 800, 650, 850, 4, "###0"},
      {4, 3, 29.1f, 29.9f, 29, 30, 5, "#0.0"},
      {4, 3, 29, 29.9f, 28.5f, 30.5f, 4, "#0.0"},
      {4, 3, 28.1f, 30.9f, 28, 31, 6, "#0.0"},
      {4, 3, 27, 30, 25, 33, 4, "#0.0"},
  });
}

// Every row of every maximum-only ladder, on its bound and just above it.
TEST(ScaleLadders, MaximumOnlyLaddersTakeTheFirstRowThatReachesTheMaximum) {
  struct Rows {
    int16_t kind, unit;
    std::vector<std::tuple<float, int16_t, const char*>> rows;  // hi, n, format
  };
  const std::vector<Rows> ladders = {
      {1, 0, {{2, 2, "#0"},      {4, 2, "#0"},      {10, 5, "#0"},     {20, 4, "#0"},     {40, 4, "#0"},
              {60, 3, "#0"},     {80, 4, "#0"},     {100, 5, "##0"},   {120, 6, "##0"},   {150, 3, "##0"},
              {200, 4, "##0"},   {300, 6, "##0"},   {400, 4, "##0"},   {600, 3, "##0"},   {800, 4, "##0"},
              {1000, 5, "###0"}, {1500, 3, "###0"}, {2000, 4, "###0"}, {2500, 5, "###0"}, {3000, 6, "###0"}}},
      {1, 1, {{0.3f, 3, "0.0"}, {1, 5, "0.0"}, {3, 6, "0.0"}, {10, 5, "#0"}, {30, 6, "#0"}, {120, 12, "##0"}}},
      {2,
       0,
       {{1, 5, "0.0"},
        {1.5f, 3, "0.0"},
        {7, 7, "0"},
        {40, 4, "#0"},
        {80, 4, "#0"},
        {300, 6, "##0"},
        {500, 5, "##0"},
        {1000, 5, "###0"},
        {1500, 5, "###0"}}},
      {2, 1, {{2.5f, 5, "0.0"}, {10, 5, "#0"}, {25, 5, "#0"}, {500, 5, "##0"}, {1000, 5, "##0"}}},
      {3, 0, {{10, 5, "#0"}, {15, 3, "#0"}, {20, 4, "#0"}, {40, 8, "#0"}, {80, 8, "#0"}}},
      {3, 1, {{80, 4, "#0"}, {160, 8, "##0"}, {300, 15, "##0"}}},
      {3, 2, {{50, 5, "#0"}, {100, 10, "##0"}, {180, 18, "##0"}}},
      {3, 3, {{40, 4, "#0"}, {80, 8, "#0"}, {160, 16, "##0"}}},
      {8, 0, {{18, 6, "#0"}, {180, 6, "##0"}}},
  };
  for (const auto& l : ladders) {
    for (size_t r = 0; r < l.rows.size(); ++r) {
      // Rows rise in hi, and lo is always 0.
      const auto [hi, n, format] = l.rows[r];
      EXPECT_EQ(Scale(l.kind, l.unit, 0, hi), (AxisScale{0, hi, n, format}))
          << l.kind << "/" << l.unit << " max " << hi;
      if (r + 1 < l.rows.size()) {
        const auto [nextHi, nextN, nextFormat] = l.rows[r + 1];
        // nextafter gives the smallest float above hi, so the pair shows the bound is inclusive:
        // max equal to hi keeps the row, and anything above it moves to the next row.
        EXPECT_EQ(Scale(l.kind, l.unit, 0, std::nextafter(hi, 1e9f)), (AxisScale{0, nextHi, nextN, nextFormat}))
            << l.kind << "/" << l.unit << " just above " << hi;
      }
    }
  }
}

TEST(ScaleLadders, SinglePrecisionEdges) {
  // 7.62 mm is 0.30 inch: the single-precision maximum 0.3 is on the bound.
  EXPECT_EQ(Scale(1, 1, 0, 0.3f), (AxisScale{0, 0.3f, 3, "0.0"}));
  EXPECT_EQ(Scale(1, 1, 0, 0.25f), (AxisScale{0, 0.3f, 3, "0.0"}));
  EXPECT_EQ(Scale(1, 0, 0, 2.01f), (AxisScale{0, 4, 2, "#0"}));
  // Above the last row of kind 1 unit 0 the last row is still returned, unlike kinds 2 and 9
  // below, which fail.
  EXPECT_EQ(Scale(1, 0, 0, 5000), (AxisScale{0, 3000, 6, "###0"}));
  EXPECT_EQ(Scale(2, 0, 0, 1.2f), (AxisScale{0, 1.5f, 3, "0.0"}));
  // 45 passes the 40 row, so the next row, 0..80, is taken.
  EXPECT_EQ(Scale(3, 0, 0, 45), (AxisScale{0, 80, 8, "#0"}));
  // Maximum-only ladders treat "no data" as a small maximum.
  EXPECT_EQ(Scale(1, 0, kNone, kNone), (AxisScale{0, 2, 2, "#0"}));
}

TEST(ScaleLadders, NetRadiationRowsNeedBothBoundsStrictlyInside) {
  ExpectAll({
      {9, 0, -0.5f, 0.5f, -1, 1, 4, "#0.0"},
      {9, 0, -1, 0.5f, -2, 2, 4, "#0.0"},
      {9, 0, -4, 4, -5, 5, 4, "#0.0"},
      {9, 0, -9, 9, -10, 10, 4, "##0"},
      {9, 0, -29, 29, -30, 30, 4, "##0"},
      {9, 0, -99, 99, -100, 100, 4, "###0"},
      {9, 0, -299, 299, -300, 300, 6, "###0"},
  });
  const auto ladder = *ChooseLadder(9, 0).ladder;
  // 300 equals the last row's bound and so is not strictly inside; RunLadder gives no scale.
  EXPECT_FALSE(RunLadder(ladder, -1, 300, false).has_value());
  // A missing minimum makes no net-radiation row hold.
  EXPECT_FALSE(RunLadder(ladder, kNone, 5, false).has_value());
  EXPECT_FALSE(RunLadder(*ChooseLadder(2, 0).ladder, 0, 1501, false).has_value());
  EXPECT_FALSE(RunLadder(*ChooseLadder(2, 1).ladder, 0, 1001, false).has_value());
}

TEST(ScaleLadders, FixedLadders) {
  EXPECT_EQ(Scale(5, 0, 10, 90), (AxisScale{0, 100, 5, "##0"}));
  // noLimit widens the fixed humidity scale from 0..100 to 0..120.
  EXPECT_EQ(Scale(5, 0, 10, 90, true), (AxisScale{0, 120, 6, "##0"}));
  // Both direction kinds give 0..360 for each of units 0 to 2.
  for (int16_t kind : {6, 7}) {
    for (int16_t unit : {0, 1, 2}) {
      EXPECT_EQ(Scale(kind, unit, 0, 360), (AxisScale{0, 360, 4, "##0"}));
    }
  }
}

TEST(ScaleLadders, UnitsWithoutALadderNameTheirRangeMessage) {
  const std::vector<std::tuple<int16_t, int16_t, const char*>> cases = {
      {0, 2, "気温レンジエラー"},         {1, 2, "降水量レンジエラー"},      {2, 2, "日射量レンジエラー"},
      {3, 4, "風速レンジエラー"},         {4, 4, "気圧レンジエラー"},        {5, 1, "湿度レンジエラー"},
      {6, 3, "風向(16方位)レンジエラー"}, {7, -1, "風向(角度)レンジエラー"}, {8, 1, "時刻レンジエラー"},
      {9, 1, "放射量レンジエラー"},       {10, 0, "その他のエラー"},         {-1, 0, "その他のエラー"},
  };
  for (const auto& [kind, unit, message] : cases) {
    const LadderChoice c = ChooseLadder(kind, unit);
    // Units beyond each kind's ladders, and unknown kinds such as 10 and -1, give no ladder and
    // only a message.
    EXPECT_FALSE(c.ladder.has_value()) << kind << "/" << unit;
    EXPECT_EQ(c.rangeMessage, message);
  }
}

TEST(ScaleLadders, EndRowsGiveADefinedScaleWhenNoRowHolds) {
  const auto net = *ChooseLadder(9, 0).ladder;
  // Both bounds missing give the first row and data beyond every row give the last; this is the
  // fallback RunLadder does not apply for net radiation.
  EXPECT_EQ(LadderEndRow(net, kNone, kNone), (AxisScale{-1, 1, 4, "#0.0"}));
  EXPECT_EQ(LadderEndRow(net, -5, 400), (AxisScale{-300, 300, 6, "###0"}));
  EXPECT_EQ(LadderEndRow(*ChooseLadder(2, 0).ladder, 0, 2000), (AxisScale{0, 1500, 5, "###0"}));
  // An unknown kind falls back to 0..1 with an empty format.
  EXPECT_EQ(UnknownKindScale(), (AxisScale{0, 1, 5, ""}));
}

}  // namespace
}  // namespace orvane
