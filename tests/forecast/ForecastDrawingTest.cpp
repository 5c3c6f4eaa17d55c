// Drawing the forecast views on the recording surface: what each element's
// style row changes, what a missing or out-of-range value does, what a view
// without forecast keeps, and one display list per view from a small
// history (regenerate after an intended change with ORVANE_UPDATE_GOLDEN=1
// and review the difference).
#include <gtest/gtest.h>

#include <algorithm>

#include "DrawnBoxes.h"
#include "Golden.h"
#include "StationHistory.h"
#include "TestSupport.h"
#include "forecast/DayForecastDrawing.h"
#include "forecast/TwelveMonthDrawing.h"
#include "platform/RecordingSurface.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;
using platform::RecordingSurface;
using platform::Rgb;

constexpr double kW = 9000;
constexpr double kH = 4800;

// A view with hand-set values: observations and forecast at `value`.
DayForecastView Flat(DayElement e, float observed, float forecast, ValueAxis axis, bool ok = true) {
  DayForecastView v = EmptyDayForecastViews().of(e);
  v.reference = {2006, 7, 20, 14};
  v.hours = HourTable(v.reference);
  for (int k = -24; k <= 24; ++k) v.observed.set(k, observed);
  v.forecast.series.fill(forecast);
  v.forecast.status = ok ? ForecastStatus::Ok : ForecastStatus::NoData;
  v.axis = axis;
  return v;
}

std::vector<DrawOp> Of(const RecordingSurface& s, DrawOpKind kind, platform::Color color) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : s.Ops()) {
    if (op.kind == kind && op.color == color) out.push_back(op);
  }
  return out;
}

std::vector<std::string> Texts(const RecordingSurface& s) {
  std::vector<std::string> out;
  for (const DrawOp& op : s.Ops()) {
    if (op.kind == DrawOpKind::Text) out.push_back(op.text);
  }
  return out;
}

bool Has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

const platform::Color kGreen = Rgb(0, 128, 0);
const platform::Color kDarkBlue = Rgb(0, 0, 128);

TEST(ForecastDrawingTest, StyleRowsGiveFrameAxisLabelsAndUnits) {
  struct Case {
    DayElement e;
    ValueAxis axis;
    platform::Color frame;
    int frameWidth;
    std::vector<std::string> labels;
    std::string unit;
  } cases[] = {
      {DayElement::Temperature, {18.5, 29, 1.5}, Rgb(0, 0, 255), 2, {"18.5", "20.0", "29.0"}, "℃"},
      {DayElement::Solar, {0, 7, 1}, kDarkBlue, 3, {"0", "1", "7"}, "MJ/㎡"},
      {DayElement::Humidity, {20, 120, 10}, kDarkBlue, 3, {"20", "120"}, "％"},
      {DayElement::Wind, {0, 10, 2}, kDarkBlue, 3, {"0", "2", "10"}, "m/s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.e));
    RecordingSurface s(kW, kH);
    DrawDayForecastView(s, Flat(c.e, 1, 1, c.axis));
    const DayPlotGeometry g(kW, kH, c.axis);
    const auto frames = Of(s, DrawOpKind::Box, c.frame);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].width, c.frameWidth);
    EXPECT_DOUBLE_EQ(frames[0].x1, 900);
    EXPECT_DOUBLE_EQ(frames[0].y1, (kH - 0.62 * kH) / 2 + 25);
    const auto texts = Texts(s);
    for (const std::string& l : c.labels) EXPECT_TRUE(Has(texts, l)) << l;
    EXPECT_TRUE(Has(texts, c.unit));
    EXPECT_TRUE(Has(texts, "-24h") && Has(texts, "0h") && Has(texts, "24h"));
    EXPECT_TRUE(Has(texts, "7/20") && Has(texts, "14時") && Has(texts, "7/21"));
    EXPECT_TRUE(Has(texts, "：実測値") && Has(texts, "：予測値"));
    // Grid lines: 17 time lines and one per value-axis line, all dark blue.
    EXPECT_EQ(Of(s, DrawOpKind::Line, kDarkBlue).size(), 17u + static_cast<size_t>(c.axis.lines()));
    EXPECT_DOUBLE_EQ(g.y(c.axis.top), g.top);
  }
}

TEST(ForecastDrawingTest, ObservationsAtOrAboveTheLimitAreDrawnOnTheTopLine) {
  struct Case {
    DayElement e;
    float value;
    ValueAxis axis;
    bool onTop;
  } cases[] = {
      {DayElement::Solar, 7.0f, {0, 7, 1}, true},           {DayElement::Solar, 9.5f, {0, 7, 1}, true},
      {DayElement::Wind, 31.2f, {0, 30, 6}, true},          {DayElement::Wind, 30.0f, {0, 30, 6}, true},
      {DayElement::Humidity, 130.0f, {20, 120, 10}, false},  // no limit: above the frame
  };
  for (const Case& c : cases) {
    RecordingSurface s(kW, kH);
    DrawDayForecastView(s, Flat(c.e, c.value, 1, c.axis));
    const DayPlotGeometry g(kW, kH, c.axis);
    const auto segments = Of(s, DrawOpKind::Line, kGreen);
    ASSERT_EQ(segments.size(), 48u + 1u);  // 48 segments and the legend's stroke
    EXPECT_EQ(segments[0].y1 == g.top, c.onTop) << c.value;
    if (!c.onTop) {
      EXPECT_LT(segments[0].y1, g.top);
    }
  }
}

TEST(ForecastDrawingTest, ForecastPointsOutsideTheFrameAreLeftOut) {
  const platform::Color yellow = Rgb(255, 255, 0);
  struct Case {
    DayElement e;
    float forecast;
    ValueAxis axis;
    size_t points;  // the legend adds two
  } cases[] = {
      {DayElement::Solar, 7.2f, {0, 7, 1}, 2},         {DayElement::Solar, 7.0f, {0, 7, 1}, 26},
      {DayElement::Wind, 31.2f, {0, 30, 6}, 2},        {DayElement::Humidity, 20.0f, {20, 120, 10}, 26},
      {DayElement::Humidity, -3.2f, {20, 120, 10}, 2}, {DayElement::Temperature, 22.4f, {7, 28, 3}, 26},
  };
  for (const Case& c : cases) {
    RecordingSurface s(kW, kH);
    DrawDayForecastView(s, Flat(c.e, 1, c.forecast, c.axis));
    size_t n = 0;
    for (const DrawOp& op : s.Ops()) n += op.kind == DrawOpKind::Circle && op.fillColor == yellow;
    EXPECT_EQ(n, c.points) << static_cast<int>(c.e) << " " << c.forecast;
  }
}

TEST(ForecastDrawingTest, AnObservationWithoutNeighboursIsNotDrawn) {
  DayForecastView v = Flat(DayElement::Temperature, kForecastMissing, 15, {9, 30, 3});
  v.observed.set(-3, 12.0f);  // alone
  v.observed.set(5, 14.0f);
  v.observed.set(6, 15.0f);  // one segment
  RecordingSurface s(kW, kH);
  DrawDayForecastView(s, v);
  EXPECT_EQ(Of(s, DrawOpKind::Line, kGreen).size(), 2u);  // the segment and the legend
  size_t redMarkers = 0;
  for (const DrawOp& op : s.Ops()) redMarkers += op.kind == DrawOpKind::Circle && op.fillColor == Rgb(255, 0, 0);
  EXPECT_EQ(redMarkers, 2u + 2u);
}

TEST(ForecastDrawingTest, WithoutForecastOnlyFrameGridsLegendAndLabelsAreDrawn) {
  RecordingSurface s(kW, kH);
  DrawDayForecastView(s, Flat(DayElement::Humidity, 60, 60, {20, 120, 10}, false));
  EXPECT_EQ(Of(s, DrawOpKind::Line, kGreen).size(), 1u);  // the legend's stroke
  size_t circles = 0;
  for (const DrawOp& op : s.Ops()) circles += op.kind == DrawOpKind::Circle;
  EXPECT_EQ(circles, 4u);  // the legend's markers
  EXPECT_TRUE(Has(Texts(s), "7/20"));

  RecordingSurface y(kW, kH);
  DrawTwelveMonthView(y, EmptyTwelveMonthView());
  circles = 0;
  for (const DrawOp& op : y.Ops()) circles += op.kind == DrawOpKind::Circle;
  EXPECT_EQ(circles, 8u);
  const auto texts = Texts(y);
  EXPECT_TRUE(Has(texts, "：最低気温予測値") && Has(texts, "（現在の１旬前を 0 としています．）"));
  EXPECT_TRUE(Has(texts, "-36") && Has(texts, "50") && Has(texts, "℃"));
}

// Golden display lists from a small history: July of 2004 to 2006 and the
// year files of those years.
class ForecastGoldenTest : public testing::Test {
 protected:
  void SetUp() override {
    test::HistoryPlan plan;
    plan.firstYear = 2004;
    test::WriteStationHistory(dir.path(), plan);
  }
  void Check(const std::string& name, const RecordingSurface& s) {
    EXPECT_TRUE(test::MatchesGolden(s.Dump(), "forecast/" + name));
  }
  test::TempDir dir;
};

TEST_F(ForecastGoldenTest, EachTwentyFourHourViewMatchesItsDisplayList) {
  const char* names[4] = {"day_temperature.txt", "day_solar.txt", "day_humidity.txt", "day_wind.txt"};
  for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind}) {
    const DayForecastView v = BuildDayForecastView(e, DayViewRequest{dir.path(), 2006, 7, 20, 14, 1, 3}, nullptr);
    ASSERT_TRUE(v.hasForecast());
    RecordingSurface s(kW, kH);
    DrawDayForecastView(s, v);
    Check(names[static_cast<int>(v.element)], s);
  }
}

TEST_F(ForecastGoldenTest, TwelveMonthViewMatchesItsDisplayList) {
  const TwelveMonthView v = BuildTwelveMonthView(TwelveMonthRequest{dir.path(), 2006, 7, 20, 1, 3}, nullptr);
  ASSERT_TRUE(v.hasForecast());
  RecordingSurface s(kW, kH);
  DrawTwelveMonthView(s, v);
  Check("twelve_month.txt", s);
}

// Seen on the screen: the 12-month view's "-20" ran into "-36" under it
// and "℃" stood over the legend's first sample. No text of the view's
// frame, grids, labels and legend meets a line, a marker or another text,
// in the test picture and in one of the main window's size. (The series
// are left out: a marker on the frame's side may touch a label's corner.)
using ForecastViewsOfAHistory = ForecastGoldenTest;

TEST_F(ForecastViewsOfAHistory, NoTwelveMonthLabelMeetsALineAMarkerOrAnotherText) {
  TwelveMonthView year = BuildTwelveMonthView(TwelveMonthRequest{dir.path(), 2006, 7, 20, 1, 3}, nullptr);
  year.forecast.status = ForecastStatus::NoData;
  for (const auto& [width, height] : {std::pair{kW, kH}, std::pair{18600.0, 9600.0}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    RecordingSurface s(width, height);
    DrawTwelveMonthView(s, year);
    EXPECT_GT(s.Ops().size(), 60u);
    for (const std::string& clash : test::TextClashes(s.Ops())) ADD_FAILURE() << clash;
  }
}

}  // namespace
}  // namespace orvane
