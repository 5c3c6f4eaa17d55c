// The printed 24-hour and 12-month forecast pages, on a recording page with
// fixed metrics: axes and calendars as tables, what is drawn of the series,
// the legend and the result block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DrawnBoxes.h"
#include "PrintFixture.h"
#include "ProgramState.h"
#include "forecast/ForecastCaptions.h"
#include "print/ForecastPageRules.h"
#include "print/PageFrame.h"
#include "print/RenderPage.h"

namespace orvane {
namespace {

using platform::DrawOp;
using platform::DrawOpKind;
using platform::RecordingSurface;
using test::kLine;

constexpr platform::Color kGreen = platform::Rgb(0, 128, 0);
constexpr platform::Color kYellow = platform::Rgb(255, 255, 0);
constexpr platform::Color kNavy = platform::Rgb(0, 0, 128);

HourSeries Observed(std::initializer_list<std::pair<int, float>> values) {
  HourSeries s;
  for (const auto& [k, v] : values) s.set(k, v);
  return s;
}

DayForecastResult Forecast(std::initializer_list<std::pair<int, float>> values) {
  DayForecastResult r;
  r.status = ForecastStatus::Ok;
  r.series.fill(kForecastMissing);
  for (const auto& [k, v] : values) r.series[static_cast<size_t>(k)] = v;
  return r;
}

TEST(DayPageAxis, EachElementScalesAsItsPageDoes) {
  struct Case {
    DayElement element;
    HourSeries observed;
    DayForecastResult forecast;
    ValueAxis axis;
  };
  const DayForecastResult none = Forecast({});
  const Case cases[] = {
      // No value at all: the fallback scales.
      {DayElement::Temperature, {}, none, {-10, 60, 10}},
      {DayElement::Solar, {}, none, {0, 7, 1}},
      {DayElement::Wind, {}, none, {0, 30, 6}},
      {DayElement::Humidity, {}, none, {20, 120, 10}},
      // Temperature: seven steps from one below the rounded minimum.
      {DayElement::Temperature, Observed({{-24, 5.0f}, {0, 30.0f}}), none, {0, 35, 5}},
      {DayElement::Temperature, Observed({{-3, -3.5f}, {2, 9.4f}}), none, {-7, 14, 3}},
      // A step of 1.5.
      {DayElement::Temperature, Observed({{-3, 12.4f}, {2, 18.6f}}), none, {10.5, 21, 1.5}},
      {DayElement::Temperature, Observed({{-3, 11.2f}, {2, 17.0f}}), none, {9.5, 20, 1.5}},
      // The forecast counts for the range.
      {DayElement::Temperature, Observed({{-3, 5.0f}}), Forecast({{5, 30.0f}}), {0, 35, 5}},
      {DayElement::Solar, Observed({{-1, 5.99f}}), none, {0, 6, 1}},
      {DayElement::Solar, Observed({{-1, 6.0f}}), none, {0, 7, 1}},
      {DayElement::Wind, Observed({{-1, 0.0f}}), none, {0, 5, 1}},
      {DayElement::Wind, Observed({{-1, 5.1f}}), none, {0, 10, 2}},
      {DayElement::Wind, Observed({{-1, 31.0f}}), none, {0, 30, 6}},
      {DayElement::Humidity, Observed({{-1, 5.0f}, {0, 130.0f}}), none, {20, 120, 10}},
  };
  int n = 0;
  for (const Case& c : cases) {
    const ValueAxis axis = DayPageAxis(c.element, c.observed, c.forecast);
    EXPECT_EQ(axis, c.axis) << "case " << n;
    ++n;
  }
}

TEST(ForecastHeaders, ReferenceDateAndHourAndTheElementsOwnTab) {
  HeaderTexts t{{2006, 7, 5}, 9, "東京", "本社", "24時間先予測", "風速"};
  EXPECT_EQ(DayForecastHeaderLines(t), (std::vector<std::string>{"24時間先予測", "グループ名 東京  プルベット名 本社",
                                                                 "", "風速", "基準時刻  2006/07/05  9:00", ""}));
  t.hour = 0;
  EXPECT_EQ(DayForecastHeaderLines(t)[4], "基準時刻  2006/07/05  0:00");
  t.hour = 23;
  EXPECT_EQ(DayForecastHeaderLines(t)[4], "基準時刻  2006/07/05  23:00");
  t.groupName.clear();
  t.pluvetName.clear();
  t.tabCaption = "気温";
  EXPECT_EQ(TwelveMonthHeaderLines(t), (std::vector<std::string>{"12ヶ月先予測", "グループ名   プルベット名 ", "",
                                                                 "気温", "予測基準日  2006/07/05", ""}));
}

class ForecastPages : public ::testing::Test {
 protected:
  void Render(int code) {
    page_ = test::PrintedSheet();
    ASSERT_TRUE(RenderPage(*page_, *PageLayoutOf(code), snap_).ok);
  }

  std::vector<const DrawOp*> Ops(DrawOpKind kind, platform::Color color) const {
    std::vector<const DrawOp*> out;
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind == kind && op.color == color) out.push_back(&op);
    }
    return out;
  }
  const DrawOp* Text(const std::string& text) const {
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind == DrawOpKind::Text && op.text == text) return &op;
    }
    return nullptr;
  }
  // The plot frame: the box drawn three pixels wide.
  const DrawOp& Plot() const {
    return *std::find_if(page_->Ops().begin(), page_->Ops().end(),
                         [](const DrawOp& op) { return op.kind == DrawOpKind::Box && op.width == 3; });
  }

  void SetDayView(DayElement element, const HourSeries& observed, const DayForecastResult& forecast) {
    snap_.header = HeaderTexts{{2006, 7, 5}, 9, "東京", "本社", "", "気温"};
    DayForecastView& v = snap_.dayForecast;
    v.element = element;
    v.built = true;
    v.observed = observed;
    v.forecast = forecast;
    v.high = {kDayHighHeading, "23.5℃", "7/5 14:20"};
    v.low = {kDayLowHeading, "17.1℃", "7/6 4:30"};
  }

  test::ScopedProgramState state_;
  PrintSnapshot snap_;
  std::unique_ptr<RecordingSurface> page_;
};

TEST_F(ForecastPages, GeometryHeaderAndResultBlock) {
  SetDayView(DayElement::Temperature, Observed({{-2, 20}, {-1, 21}, {0, 22}}), Forecast({{1, 22.5f}}));
  Render(28);
  const PageFrame f(*page_);
  const double headerBottom = f.T + 6 * kLine;
  const double graphHeight = f.H8 - 6 * kLine;
  const DrawOp& plot = Plot();
  EXPECT_NEAR(std::min(plot.x1, plot.x2), f.L + 0.1 * f.W8, 0.01);  // 0.18 W
  EXPECT_NEAR(std::max(plot.x1, plot.x2), f.L + 0.9 * f.W8, 0.01);  // 0.82 W
  EXPECT_NEAR(std::min(plot.y1, plot.y2), headerBottom + 25 + 0.19 * graphHeight, 0.01);
  EXPECT_EQ(plot.color, kNavy);

  ASSERT_NE(Text("基準時刻  2006/07/05  9:00"), nullptr);
  const DrawOp* caption = Text("24時間先予測の結果");
  ASSERT_NE(caption, nullptr);
  EXPECT_NEAR(caption->x1, f.L + 455, 0.01);
  EXPECT_NEAR(caption->y1, headerBottom + 200, 0.01);
  const DrawOp* high = Text("最高値と出現時刻  23.5℃  7/5 14:20");
  ASSERT_NE(high, nullptr);
  EXPECT_EQ(high->font.size, 8);  // the date row's last font
  EXPECT_EQ(high->color, 0);
  EXPECT_NE(Text("最低値と出現時刻  17.1℃  7/6 4:30"), nullptr);
  // The outer box: from 255 right of the margin, the graph area's size.
  const auto outer = std::find_if(page_->Ops().rbegin(), page_->Ops().rend(),
                                  [](const DrawOp& op) { return op.kind == DrawOpKind::Box; });
  EXPECT_NEAR(outer->x1, f.L + 255, 0.01);
  EXPECT_NEAR(outer->y2 - outer->y1, graphHeight, 0.01);
  EXPECT_NEAR(outer->x2 - outer->x1, f.W8, 0.01);
}

TEST_F(ForecastPages, SegmentsOnlyBetweenNeighboursThatBothHaveAValue) {
  // -3 and -1 alone: nothing; -2, -1, 0 together... only the legend's line.
  SetDayView(DayElement::Humidity, Observed({{-3, 50}, {-1, 55}}), Forecast({}));
  Render(30);
  EXPECT_EQ(Ops(DrawOpKind::Line, kGreen).size(), 1u);  // the legend's sample
  SetDayView(DayElement::Humidity, Observed({{-2, 50}, {-1, 55}, {0, 60}}), Forecast({}));
  Render(30);
  EXPECT_EQ(Ops(DrawOpKind::Line, kGreen).size(), 3u);
  // Four marker drawings of the curve (-1 twice) and two of the legend.
  EXPECT_EQ(Ops(DrawOpKind::Circle, kGreen).size(), 6u);
}

TEST_F(ForecastPages, ForecastPointsOnlyInsideThePlotAndNeverHourZero) {
  // Humidity axis 20..120: 15 and 125 miss it, 20 lies on the frame.
  SetDayView(DayElement::Humidity, Observed({}),
             Forecast({{0, 50}, {1, 20}, {2, 15}, {3, 125}, {4, 60}, {5, kForecastMissing}}));
  Render(30);
  std::vector<const DrawOp*> points;
  for (const DrawOp* op : Ops(DrawOpKind::Circle, kNavy)) {
    if (op->fillColor == kYellow) points.push_back(op);
  }
  ASSERT_EQ(points.size(), 2u + 2u);  // hours 1 and 4, two legend samples
  EXPECT_EQ(points[0]->x2, 20);       // radius on paper
  const DrawOp& plot = Plot();
  EXPECT_NEAR(points[0]->y1, std::max(plot.y1, plot.y2), 1e-6);
}

TEST_F(ForecastPages, SolarAndWindObservationsAboveTheAxisAreDrawnAtItsTop) {
  SetDayView(DayElement::Solar, Observed({{-2, 8.2f}, {-1, 5.0f}}), Forecast({{3, 8.2f}}));
  Render(29);
  const DrawOp& plot = Plot();
  const auto lines = Ops(DrawOpKind::Line, kGreen);
  ASSERT_EQ(lines.size(), 2u);  // the curve's segment and the legend
  EXPECT_NEAR(lines[0]->y1, std::min(plot.y1, plot.y2), 1e-6);
  EXPECT_NE(Text("MJ/㎡"), nullptr);
  EXPECT_EQ(Ops(DrawOpKind::Circle, kNavy).size(), 2u);  // only the legend's forecast samples
}

TEST_F(ForecastPages, EachPageTestsItsOwnElementsForecast) {
  SetDayView(DayElement::Temperature, Observed({{-2, 20}, {-1, 21}}), Forecast({{1, 22}}));
  snap_.dayForecast.high.value = "-";
  // The last model of the view (wind speed) failed: the temperature page
  // still shows its own forecast.
  LoadStatus = kLoadNoData;
  Render(28);
  EXPECT_EQ(Ops(DrawOpKind::Line, kGreen).size(), 2u);
  // The result lines say what the view's labels say, series or not.
  EXPECT_NE(Text("最高値と出現時刻  -  7/5 14:20"), nullptr);

  snap_.dayForecast.forecast.status = ForecastStatus::NoData;
  Render(28);
  EXPECT_EQ(Ops(DrawOpKind::Line, kGreen).size(), 1u);  // legend only
  EXPECT_NE(Text("：実測値"), nullptr);
  EXPECT_NE(Text("：予測値"), nullptr);
}

// Seen on paper: with temperatures of 2 to 9 (an axis from 0.5 to 11 by
// 1.5, as the screen shows it) the page labelled whole values 0, 2, ...,
// 10, left the frame's top without a label and drew the line for 0 with
// its "0" below the frame, on the first date label. Each page draws the
// grid of its axis as the screen does, every line and label inside the
// frame, upright and across, with data that does not start at 0.
TEST_F(ForecastPages, TheValueGridIsTheScreensAndStaysInsideTheFrame) {
  struct Case {
    int code;
    DayElement element;
    HourSeries observed;
    DayForecastResult forecast;
    std::vector<std::string> labels;  // from the bottom up
  };
  const Case cases[] = {
      {28,
       DayElement::Temperature,
       Observed({{-3, 2.0f}, {-2, 5.5f}, {-1, 9.0f}}),
       Forecast({{1, 8.0f}, {2, 7.5f}}),
       {"0.5", "2.0", "3.5", "5.0", "6.5", "8.0", "9.5", "11.0"}},
      {28,
       DayElement::Temperature,
       Observed({{-3, 12.4f}, {-2, 18.6f}}),
       Forecast({{1, 15.0f}}),
       {"10.5", "12.0", "13.5", "15.0", "16.5", "18.0", "19.5", "21.0"}},
      {28,
       DayElement::Temperature,
       Observed({{-3, -3.5f}, {-2, 9.4f}}),
       Forecast({{1, 5.0f}}),
       {"-7.0", "-4.0", "-1.0", "2.0", "5.0", "8.0", "11.0", "14.0"}},
      {29,
       DayElement::Solar,
       Observed({{-2, 2.0f}, {-1, 5.0f}}),
       Forecast({{1, 3.0f}}),
       {"0", "1", "2", "3", "4", "5", "6"}},
      {30,
       DayElement::Humidity,
       Observed({{-2, 45.0f}, {-1, 80.0f}}),
       Forecast({{1, 60.0f}}),
       {"20", "30", "40", "50", "60", "70", "80", "90", "100", "110", "120"}},
      {31,
       DayElement::Wind,
       Observed({{-2, 2.0f}, {-1, 7.0f}}),
       Forecast({{1, 4.0f}}),
       {"0", "2", "4", "6", "8", "10"}},
  };
  struct Sheet {
    const char* name;
    double width, height;
  };
  const Sheet sheets[] = {{"A4 upright", test::kA4Width, test::kA4Height},
                          {"A4 across", test::kA4Height, test::kA4Width},
                          {"B5 across", test::kB5Height, test::kB5Width}};
  for (const Sheet& sheet : sheets) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(sheet.name) + " page " + std::to_string(c.code) + " from " + c.labels.front());
      SetDayView(c.element, c.observed, c.forecast);
      page_ = std::make_unique<RecordingSurface>(sheet.width, sheet.height);
      page_->SetPrinter(true);
      page_->SetFontSize(9);
      ASSERT_TRUE(RenderPage(*page_, *PageLayoutOf(c.code), snap_).ok);
      const DrawOp& plot = Plot();
      const double left = std::min(plot.x1, plot.x2);
      const double top = std::min(plot.y1, plot.y2);
      const double bottom = std::max(plot.y1, plot.y2);
      std::vector<double> lines;
      for (const DrawOp* op : Ops(DrawOpKind::Line, kNavy)) {
        if (op->y1 == op->y2 && op->x1 == left - 8) lines.push_back(op->y1);
      }
      std::vector<std::string> labels;
      for (const DrawOp& op : page_->Ops()) {
        if (op.kind != DrawOpKind::Text || !op.font.italic) continue;
        labels.push_back(op.text);
        const test::Box b = test::DrawnBox(op);
        EXPECT_GE((b.top + b.bottom) / 2, top - 1e-6) << op.text;
        EXPECT_LE((b.top + b.bottom) / 2, bottom + 1e-6) << op.text;
      }
      EXPECT_EQ(labels, c.labels);
      ASSERT_EQ(lines.size(), c.labels.size());
      EXPECT_NEAR(lines.front(), bottom, 1e-6);
      EXPECT_NEAR(lines.back(), top, 1e-6);
      for (const double y : lines) {
        EXPECT_GE(y, top - 1e-6);
        EXPECT_LE(y, bottom + 1e-6);
      }
      for (const std::string& clash : test::TextClashes(page_->Ops())) ADD_FAILURE() << clash;
    }
  }
}

// Seen on paper: the italic value labels ran across the axis line, "-24h"
// into the lowest value label, and the legend's last text up to the box
// round the graph. Every element's axis, upright and across.
TEST_F(ForecastPages, LabelsAndLegendStandClearOfTheAxisAndTheBox) {
  struct Case {
    int code;
    DayElement element;
    HourSeries observed;
    bool landscape;
  };
  const Case cases[] = {
      {28, DayElement::Temperature, Observed({{-3, -3.5f}, {2, 9.4f}}), false},
      {28, DayElement::Temperature, Observed({{-3, -3.5f}, {2, 9.4f}}), true},
      {29, DayElement::Solar, Observed({{-1, 6.0f}}), false},
      {30, DayElement::Humidity, Observed({{-1, 50.0f}}), false},
      {31, DayElement::Wind, Observed({{-1, 31.0f}}), true},
  };
  constexpr platform::Color kPurple = platform::Rgb(128, 0, 128);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.code) + (c.landscape ? " across" : " upright"));
    SetDayView(c.element, c.observed, Forecast({{3, 1.0f}}));
    page_ = c.landscape ? std::make_unique<RecordingSurface>(test::kA4Height, test::kA4Width) : test::PrintedSheet();
    page_->SetPrinter(true);
    page_->SetFontSize(9);
    ASSERT_TRUE(RenderPage(*page_, *PageLayoutOf(c.code), snap_).ok);
    const DrawOp& plot = Plot();
    const double left = std::min(plot.x1, plot.x2);
    std::vector<test::Box> values;
    std::vector<test::Box> hours;
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind != DrawOpKind::Text) continue;
      if (op.font.italic) values.push_back(test::DrawnBox(op));
      if (op.color == kPurple && op.text.back() == 'h') hours.push_back(test::DrawnBox(op));
    }
    ASSERT_GE(values.size(), 5u);
    ASSERT_EQ(hours.size(), 17u);
    for (const test::Box& v : values) {
      // Left of the ticks, which start 8 left of the frame.
      EXPECT_LT(v.right, left - 8) << test::Describe(v);
      for (const test::Box& h : hours) EXPECT_FALSE(test::Overlap(v, h)) << test::Describe(v) << test::Describe(h);
    }
    // The legend inside the box drawn round the graph area last, well clear
    // of its right side.
    const auto outer = std::find_if(page_->Ops().rbegin(), page_->Ops().rend(),
                                    [](const DrawOp& op) { return op.kind == DrawOpKind::Box; });
    const double boxRight = std::max(outer->x1, outer->x2);
    for (const char* text : {"：実測値", "：予測値"}) {
      const test::Box b = test::DrawnBox(*Text(text));
      EXPECT_LE(b.right, boxRight - 100) << text << " " << test::Describe(b) << " box right " << boxRight;
      EXPECT_LT(b.bottom, std::min(plot.y1, plot.y2)) << text;
    }
  }
}

// Seen on paper and on the screen: the 12-month page's italic temperatures
// leaned across the axis line, "-20" ran into "-36" under it, and "℃"
// stood over the legend's first sample. No text of a forecast page meets
// a line, a marker or another text, upright or across, on A4 and B5, with
// and without a forecast.
TEST_F(ForecastPages, NoTextMeetsALineAMarkerOrAnotherText) {
  struct Sheet {
    const char* name;
    double width, height;
  };
  const Sheet sheets[] = {{"A4 upright", test::kA4Width, test::kA4Height},
                          {"A4 across", test::kA4Height, test::kA4Width},
                          {"B5 across", test::kB5Height, test::kB5Width}};
  struct Page {
    int code;
    DayElement element;
    HourSeries observed;
  };
  const Page pages[] = {
      {28, DayElement::Temperature, Observed({{-3, -3.5f}, {-2, 2.0f}, {2, 9.4f}})},
      {29, DayElement::Solar, Observed({{-2, 2.0f}, {-1, 6.0f}})},
      {30, DayElement::Humidity, Observed({{-2, 60.0f}, {-1, 50.0f}})},
      {31, DayElement::Wind, Observed({{-2, 12.0f}, {-1, 31.0f}})},
      {32, DayElement::Temperature, {}},
  };
  TwelveMonthView& year = snap_.twelveMonth;
  year.built = true;
  // A year of seasons: observed up to the present period, forecast after.
  auto season = [](int k, double mean) { return static_cast<float>(mean + 10 * std::sin(k / 6.0)); };
  for (int k = -36; k <= 36; ++k) {
    year.observed.high.set(k, k <= 1 ? season(k, 22) : kForecastMissing);
    year.observed.low.set(k, k <= 1 ? season(k, 12) : kForecastMissing);
  }
  for (int q = 1; q <= 36; ++q) {
    year.forecast.high.values[static_cast<size_t>(q)] = season(q, 22);
    year.forecast.low.values[static_cast<size_t>(q)] = season(q, 12);
  }
  year.highSeries = {
      kYearHighFrameCaption, {kYearHighHeading, "31.9℃", "8月上旬"}, {kYearLowHeading, "12.0℃", "1月中旬"}};
  year.lowSeries = {kYearLowFrameCaption, {kYearHighHeading, "21.9℃", "8月上旬"}, {kYearLowHeading, "2.0℃", "1月中旬"}};
  for (const Sheet& sheet : sheets) {
    for (const Page& p : pages) {
      for (const bool forecast : {true, false}) {
        SCOPED_TRACE(std::string(sheet.name) + " page " + std::to_string(p.code) +
                     (forecast ? "" : " without forecast"));
        SetDayView(p.element, p.observed, Forecast({{1, 4.5f}, {2, 5.0f}}));
        const ForecastStatus status = forecast ? ForecastStatus::Ok : ForecastStatus::NoData;
        snap_.dayForecast.forecast.status = status;
        year.forecast.status = status;
        page_ = std::make_unique<RecordingSurface>(sheet.width, sheet.height);
        page_->SetPrinter(true);
        page_->SetFontSize(9);
        ASSERT_TRUE(RenderPage(*page_, *PageLayoutOf(p.code), snap_).ok);
        for (const std::string& clash : test::TextClashes(page_->Ops())) ADD_FAILURE() << clash;
      }
    }
  }
}

TEST_F(ForecastPages, DateRowFollowsThePickersAcrossMonthAndYearEnds) {
  struct Case {
    CivilDate date;
    int hour;
    int offset;
    const char* day;
    const char* clock;
  };
  const Case cases[] = {
      {{2007, 3, 1}, 5, -24, "2/28", "5時"},  {{2007, 3, 1}, 5, -6, "2/28", "23時"},
      {{2008, 3, 1}, 5, -24, "2/29", "5時"},  {{2006, 5, 10}, 0, -24, "5/9", "0時"},
      {{2006, 5, 10}, 0, 0, "5/9", "24時"},   {{2006, 5, 10}, 0, 24, "5/10", "24時"},
      {{2006, 12, 31}, 23, 6, "1/1", "5時"},  {{2006, 12, 31}, 23, 24, "1/1", "23時"},
      {{2007, 1, 1}, 3, -24, "12/31", "3時"},
  };
  for (const Case& c : cases) {
    SetDayView(DayElement::Wind, Observed({}), Forecast({}));
    snap_.header.date = c.date;
    snap_.header.hour = c.hour;
    Render(31);
    const DrawOp& plot = Plot();
    const double left = std::min(plot.x1, plot.x2);
    const double width = std::max(plot.x1, plot.x2) - left;
    const double x = left + width / 48 * (c.offset + 24);
    const double bottom = std::max(plot.y1, plot.y2);
    bool found = false;
    for (const DrawOp& op : page_->Ops()) {
      if (op.kind != DrawOpKind::Text || op.text != c.day) continue;
      if (std::abs(op.y1 - (bottom + 325)) > 1e-6) continue;
      const double centred = x - platform::FixedTextMetrics().TextWidth(op.font, op.text) / 2;
      if (std::abs(op.x1 - centred) > 1e-6) continue;
      found = true;
      EXPECT_EQ(op.font.bold, c.offset == 0);
    }
    EXPECT_TRUE(found) << c.day << " at " << c.offset;
    EXPECT_NE(Text(c.clock), nullptr) << c.clock;
  }
}

TEST_F(ForecastPages, TwelveMonthPeriodsLegendNoteAndResults) {
  snap_.header = HeaderTexts{{2007, 1, 5}, 0, "東京", "本社", "", "気温"};
  TwelveMonthView& v = snap_.twelveMonth;
  v.built = true;
  v.forecast.status = ForecastStatus::NoData;
  v.highSeries = {kYearHighFrameCaption, {kYearHighHeading, "28.4℃", "8月上旬"}, {kYearLowHeading, "6.6℃", "1月中旬"}};
  v.lowSeries = {kYearLowFrameCaption, {kYearHighHeading, "-", "-"}, {kYearLowHeading, "-", "-"}};
  Render(32);
  const PageFrame f(*page_);
  // Day 5 of January: the reference period is the last of December.
  int names = 0;
  for (const DrawOp& op : page_->Ops()) {
    if (op.kind == DrawOpKind::Text && op.text.find("月/") != std::string::npos) {
      EXPECT_NE(op.text.find("/下"), std::string::npos) << op.text;
      ++names;
    }
  }
  EXPECT_EQ(names, 9);
  const DrawOp* zero = Text("12月/下");
  ASSERT_NE(zero, nullptr);
  const DrawOp* note = Text("（現在の１旬前を 0 としています．）");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->font.bold);
  EXPECT_EQ(note->color, 0);
  // Four legend entries; no series without a forecast.
  for (const char* e : {"：最高気温実測値", "：最低気温実測値", "：最高気温予測値", "：最低気温予測値"})
    EXPECT_NE(Text(e), nullptr) << e;
  EXPECT_EQ(Ops(DrawOpKind::Line, kGreen).size(), 2u);
  // Two result columns 5000 apart, each line: heading, value, period.
  const DrawOp* first = Text("最高気温12ヶ月先予測の結果");
  const DrawOp* second = Text("最低気温12ヶ月先予測の結果");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NEAR(first->x1, f.L + 455, 0.01);
  EXPECT_NEAR(second->x1, f.L + 5455, 0.01);
  EXPECT_NEAR(first->y1, f.T + 6 * kLine + 200, 0.01);
  // Under each caption the highest, then the lowest: value, then period.
  const DrawOp* highest = Text("最高値と出現旬  28.4℃  8月上旬");
  const DrawOp* lowest = Text("最低値と出現旬  6.6℃  1月中旬");
  ASSERT_NE(highest, nullptr);
  ASSERT_NE(lowest, nullptr);
  EXPECT_NEAR(highest->y1, first->y1 + highest->font.size * 20, 0.01);
  EXPECT_LT(highest->y1, lowest->y1);
  EXPECT_NE(Text("最高値と出現旬  -  -"), nullptr);
}

}  // namespace
}  // namespace orvane
