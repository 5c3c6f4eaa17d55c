// Building the forecast views: each element with its own model status,
// result captions in each element's label order, the date before the
// history begins, and one parse of every file per build.
#include <gtest/gtest.h>

#include <regex>

#include "StationHistory.h"
#include "TestSupport.h"
#include "forecast/DayForecastView.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/TwelveMonthView.h"

namespace orvane {
namespace {

using test::HistoryPlan;
using test::TempDir;

DayViewRequest At(const std::string& folder, int y, int m, int d, int h) {
  return DayViewRequest{folder, y, m, d, h, 1, 3};
}

bool IsTime(const std::string& s) { return std::regex_match(s, std::regex(R"(\d{1,2}/\d{1,2} \d{1,2}:\d0)")); }

constexpr DayElement kElements[] = {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind};

// The views of the four elements, each built on its own as the main
// window builds them.
DayForecastViewSet BuildAll(const DayViewRequest& request, ForecastFileCache* cache) {
  DayForecastViewSet set;
  for (DayElement e : kElements) set.views[static_cast<size_t>(e)] = BuildDayForecastView(e, request, cache);
  return set;
}

TEST(ForecastViewBuildTest, EveryElementRunsItsOwnModel) {
  TempDir dir;
  HistoryPlan plan;
  plan.wind = false;  // a station whose wind column was never filled
  test::WriteStationHistory(dir.path(), plan);
  ForecastFileCache cache;
  const DayForecastViewSet set = BuildAll(At(dir.path(), 2006, 7, 20, 14), &cache);

  for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity}) {
    const DayForecastView& v = set.of(e);
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_TRUE(v.hasForecast());
    EXPECT_EQ(v.element, e);
    EXPECT_EQ(v.reference, (DayReference{2006, 7, 20, 14}));
    EXPECT_EQ(v.forecast.series[0], v.observed.at(0));
    EXPECT_NE(v.observed.at(-24), kForecastMissing);
    EXPECT_EQ(v.observed.at(1), kForecastMissing);  // the history ends at the reference hour
    EXPECT_EQ(v.high.heading, "最高値と出現時刻");
    EXPECT_EQ(v.low.heading, "最低値と出現時刻");
    EXPECT_TRUE(IsTime(v.high.when)) << v.high.when;
    EXPECT_TRUE(IsTime(v.low.when)) << v.low.when;
  }
  const DayForecastView& wind = set.of(DayElement::Wind);
  EXPECT_TRUE(wind.built);
  EXPECT_FALSE(wind.hasForecast());
  EXPECT_EQ(wind.Captions(), (std::array<std::string, 4>{"-", "-", "-", "-"}));
  EXPECT_EQ(wind.axis, (ValueAxis{0, 30, 6}));

  // Every month file was parsed once, for all four elements.
  const uint64_t parsed = cache.parses();
  EXPECT_GT(parsed, 0u);
  EXPECT_EQ(parsed, cache.size());
  BuildAll(At(dir.path(), 2006, 7, 20, 14), &cache);
  EXPECT_EQ(cache.parses(), parsed);
}

TEST(ForecastViewBuildTest, CaptionsFollowEachElementsLabelOrder) {
  TempDir dir;
  test::WriteStationHistory(dir.path(), HistoryPlan{});
  const DayForecastViewSet set = BuildAll(At(dir.path(), 2006, 7, 20, 14), nullptr);

  const DayForecastView& temp = set.of(DayElement::Temperature);
  EXPECT_EQ(temp.Captions(),
            (std::array<std::string, 4>{temp.high.value, temp.high.when, temp.low.value, temp.low.when}));
  EXPECT_TRUE(std::regex_match(temp.high.value, std::regex(R"(-?\d+\.\d℃)"))) << temp.high.value;
  EXPECT_TRUE(std::regex_match(set.of(DayElement::Solar).low.value, std::regex(R"(\d+\.\dMJ/㎡)")));

  const DayForecastView& humidity = set.of(DayElement::Humidity);
  EXPECT_EQ(humidity.Captions(), (std::array<std::string, 4>{humidity.high.value, humidity.low.value,
                                                             humidity.high.when, humidity.low.when}));
  EXPECT_TRUE(std::regex_match(humidity.high.value, std::regex(R"(\d+\.\d%)"))) << humidity.high.value;
  EXPECT_TRUE(std::regex_match(set.of(DayElement::Wind).high.value, std::regex(R"(\d+\.\dm/s)")));
}

TEST(ForecastViewBuildTest, ResultTextsOfValuesAndTimes) {
  EXPECT_EQ(ResultValueText(12.26f, "m/s"), "12.3m/s");
  EXPECT_EQ(ResultValueText(0.0f, "m/s"), "0.0m/s");
  EXPECT_EQ(ResultValueText(-3.2f, "%"), "-3.2%");
  EXPECT_EQ(ResultValueText(87.34f, "%"), "87.3%");
  EXPECT_EQ(ResultTimeText(ForecastTime{3, 15, 14, 20}), "3/15 14:20");
  EXPECT_EQ(ResultTimeText(ForecastTime{7, 21, 5, 0}), "7/21 5:00");
  EXPECT_EQ(ResultTimeText(ForecastTime{3, 16, 24, 0}), "3/16 24:00");
}

// A date before the history begins reaches the views from the date picker:
// no model runs, every view keeps its frame and shows "-".
TEST(ForecastViewBuildTest, DateBeforeTheHistoryGivesNoForecastAndDashes) {
  TempDir dir;
  test::WriteStationHistory(dir.path(), HistoryPlan{});
  for (int year : {1997, 1998, 1950, 1}) {
    SCOPED_TRACE(year);
    const DayForecastViewSet set = BuildAll(At(dir.path(), year, 1, 1, 0), nullptr);
    for (const DayForecastView& v : set.views) {
      EXPECT_FALSE(v.hasForecast());
      EXPECT_EQ(v.Captions(), (std::array<std::string, 4>{"-", "-", "-", "-"}));
    }
    EXPECT_EQ(set.of(DayElement::Temperature).axis, (ValueAxis{-10, 60, 10}));
    const TwelveMonthView year12 = BuildTwelveMonthView(TwelveMonthRequest{dir.path(), year, 1, 1, 1, 3}, nullptr);
    EXPECT_FALSE(year12.hasForecast());
    for (const std::string& c : year12.Captions()) EXPECT_EQ(c, "-");
  }
}

TEST(ForecastViewBuildTest, TwelveMonthViewCaptions) {
  TempDir dir;
  HistoryPlan plan;
  plan.months = {};
  test::WriteStationHistory(dir.path(), plan);
  const TwelveMonthView v = BuildTwelveMonthView(TwelveMonthRequest{dir.path(), 2006, 7, 15, 1, 3}, nullptr);
  ASSERT_TRUE(v.hasForecast());
  EXPECT_EQ(v.reference, (TenDayReference{2006, 7, 2, 2006, 7, 1}));
  EXPECT_EQ(v.highSeries.frameCaption, "最高気温12ヶ月先予測の結果");
  EXPECT_EQ(v.lowSeries.frameCaption, "最低気温12ヶ月先予測の結果");
  EXPECT_EQ(v.highSeries.high.heading, "最高値と出現旬");
  EXPECT_EQ(v.lowSeries.low.heading, "最低値と出現旬");
  const std::array<std::string, 8> c = v.Captions();
  EXPECT_EQ(c[0], v.highSeries.high.value);
  EXPECT_EQ(c[1], v.highSeries.low.value);
  EXPECT_EQ(c[2], v.highSeries.high.when);
  EXPECT_EQ(c[3], v.highSeries.low.when);
  EXPECT_EQ(c[6], v.lowSeries.high.when);
  // The fixture's summer peaks in August and its winter in January.
  EXPECT_TRUE(std::regex_match(c[2], std::regex(R"((7|8)月(上|中|下)旬)"))) << c[2];
  EXPECT_TRUE(std::regex_match(c[3], std::regex(R"((12|1|2)月(上|中|下)旬)"))) << c[3];
  EXPECT_TRUE(std::regex_match(c[4], std::regex(R"(\d+\.\d℃)"))) << c[4];
  EXPECT_NE(v.observed.high.at(0), kForecastMissing);
  EXPECT_NE(v.observed.high.at(1), kForecastMissing);  // 11..19 July of the running period
  EXPECT_EQ(v.observed.high.at(2), kForecastMissing);  // the history ends on 20 July
}

}  // namespace
}  // namespace orvane
