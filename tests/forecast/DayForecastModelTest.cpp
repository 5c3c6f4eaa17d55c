#include "forecast/DayForecastModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "DataFileWriter.h"
#include "TestSupport.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/ForecastModels.h"
#include "forecast/HarmonicFit.h"

namespace orvane {
namespace {

using test::HourValue;
using test::TempDir;
using test::WriteMonthFile;

constexpr int kGroup = 1;
constexpr int kStation = 2;
constexpr double kOmega = 2 * kForecastPi / 24;

// Value column of each element in a month file.
int ColumnOf(DayElement e) {
  switch (e) {
    case DayElement::Temperature: return 2;
    case DayElement::Humidity: return 3;
    case DayElement::Wind: return 6;
    case DayElement::Solar: return 9;
  }
  return 0;
}

// Day curves made of the mean and the first three harmonics only, so that
// the smoothing keeps them.
double Profile(DayElement e, double h) {
  switch (e) {
    case DayElement::Temperature: return 15.0 + 5.0 * std::cos(kOmega * (h - 14)) + 0.8 * std::cos(2 * kOmega * h);
    case DayElement::Solar: return 1.5 + 1.0 * std::cos(kOmega * (h - 12));
    case DayElement::Humidity: return 70.0 + 15.0 * std::cos(kOmega * (h - 4)) + 2.0 * std::sin(3 * kOmega * h);
    case DayElement::Wind: return 3.0;
  }
  return 0.0;
}

DayForecastRequest Request(const std::string& folder, int y, int m, int d, int h) {
  return DayForecastRequest{folder, y, m, d, h, kGroup, kStation};
}

// Writes month `month` of every year first..last with the given values.
void WriteMonths(const std::string& folder, int first, int last, int month,
                 const std::function<std::optional<double>(int year, int day, int hour, int column)>& v) {
  for (int y = first; y <= last; ++y) {
    WriteMonthFile(folder, y, month, kGroup, kStation, [&, y](int d, int h, int c) { return v(y, d, h, c); });
  }
}

struct OffsetCase {
  DayElement element;
  double offset;
  int hour;
};

// Every season holds the same day curve, the reference season that curve
// plus an offset: the forecast is the curve plus the offset.
TEST(DayForecastModelTest, UniformOffsetInTheReferenceSeasonGivesTheProfilePlusTheOffset) {
  TempDir dir;
  const OffsetCase cases[] = {
      {DayElement::Temperature, 2.5, 10}, {DayElement::Temperature, -4.0, 24}, {DayElement::Temperature, 1.0, 1},
      {DayElement::Solar, 0.6, 10},       {DayElement::Solar, -0.3, 15},       {DayElement::Humidity, 8.0, 12},
      {DayElement::Humidity, -12.0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "element " << static_cast<int>(c.element) << " offset " << c.offset << " hour "
                                    << c.hour);
    WriteMonths(dir.path(), 1999, 2006, 7, [&](int y, int, int h, int col) -> std::optional<double> {
      if (col != ColumnOf(c.element)) return std::nullopt;
      return Profile(c.element, h) + (y == 2006 ? c.offset : 0.0);
    });
    const int s = c.hour;
    DayForecastResult r = ForecastDay(c.element, Request(dir.path(), 2006, 7, 20, s));
    ASSERT_EQ(r.status, ForecastStatus::Ok);
    EXPECT_NEAR(r.series[0], Profile(c.element, s) + c.offset, 1e-4);
    for (int i = 1; i <= 24; ++i) {
      EXPECT_NEAR(r.series[static_cast<size_t>(i)], Profile(c.element, s + i) + c.offset, 2e-3) << i;
    }
    // The extremes of the curve, searched over one day in 10-minute steps.
    double best = -1e9, worst = 1e9;
    int qBest = 0, qWorst = 0;
    for (int q = 1; q <= 144; ++q) {
      const double v = Profile(c.element, q / 6.0) + c.offset;
      if (v > best) best = v, qBest = q;
      if (v < worst) worst = v, qWorst = q;
    }
    EXPECT_NEAR(r.maxValue, best, 2e-3);
    EXPECT_NEAR(r.minValue, worst, 2e-3);
    EXPECT_EQ(r.maxTime.hour * 6 + r.maxTime.minute / 10, qBest);
    EXPECT_EQ(r.minTime.hour * 6 + r.minTime.minute / 10, qWorst);
    EXPECT_EQ(r.maxTime.day, qBest <= 6 * s ? 21 : 20);
    EXPECT_EQ(r.minTime.day, qWorst <= 6 * s ? 21 : 20);
    EXPECT_EQ(r.maxTime.month, 7);
  }
}

TEST(DayForecastModelTest, TemperatureMaximumAndMinimumAreDated) {
  TempDir dir;
  WriteMonths(dir.path(), 1999, 2006, 7, [](int y, int, int h, int col) -> std::optional<double> {
    if (col != 2) return std::nullopt;
    return 15.0 + 5.0 * std::cos(kOmega * (h - 14)) + (y == 2006 ? 2.0 : 0.0);
  });
  DayForecastResult r = ForecastDay(DayElement::Temperature, Request(dir.path(), 2006, 7, 20, 10));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_NEAR(r.maxValue, 22.0, 1e-3);
  EXPECT_EQ(r.maxTime, (ForecastTime{7, 20, 14, 0}));
  EXPECT_NEAR(r.minValue, 12.0, 1e-3);
  EXPECT_EQ(r.minTime, (ForecastTime{7, 21, 2, 0}));
}

// One observation of 106 among 56 values of 50 at hour 7 (eight seasons of
// seven days) gives a mean day
// of 50 plus a spike of 1 at hour 7; its fit is the kernel
// K(t) = 1/24 + (cos(wt) + cos(2wt) + cos(3wt)) / 12. With the reference
// observation 50 at hour 10 the departure is -K(3) = -1/24.
TEST(DayForecastModelTest, SingleObservationSpikeGivesTheClosedKernel) {
  TempDir dir;
  WriteMonths(dir.path(), 1999, 2006, 7, [](int y, int d, int h, int col) -> std::optional<double> {
    if (col != 3) return std::nullopt;
    return y == 2001 && d == 18 && h == 7 ? 106.0 : 50.0;
  });
  auto kernel = [](double t) {
    double k = 1.0 / 24;
    for (int m = 1; m <= 3; ++m) k += std::cos(kOmega * m * t) / 12;
    return k;
  };
  EXPECT_NEAR(kernel(3), 1.0 / 24, 1e-6);
  DayForecastResult r = ForecastDay(DayElement::Humidity, Request(dir.path(), 2006, 7, 20, 10));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_FLOAT_EQ(r.series[0], 50.0f);
  for (int i = 1; i <= 24; ++i) {
    EXPECT_NEAR(r.series[static_cast<size_t>(i)], 50.0 + kernel(10 + i - 7) - 1.0 / 24, 1e-4) << i;
  }
  EXPECT_NEAR(r.maxValue, 50.0 + 7.0 / 24 - 1.0 / 24, 1e-4);
  EXPECT_EQ(r.maxTime, (ForecastTime{7, 21, 7, 0}));
}

struct ThinCase {
  const char* name;
  std::function<std::optional<double>(int year, int day, int hour)> value;
  DayForecastRequest request;
  ForecastStatus status;
};

TEST(DayForecastModelTest, TooThinHistoryGivesNoData) {
  TempDir dir;
  const std::string f = dir.path();
  const ThinCase cases[] = {
      {"complete", [](int, int, int) { return std::optional<double>(20.0); }, Request(f, 2006, 7, 20, 14),
       ForecastStatus::Ok},
      {"hour 5 missing everywhere", [](int, int, int h) { return h == 5 ? std::nullopt : std::optional<double>(20.0); },
       Request(f, 2006, 7, 20, 14), ForecastStatus::NoData},
      {"hour 5 in one season on one day",
       [](int y, int d, int h) {
         return h == 5 && !(y == 2002 && d == 19) ? std::nullopt : std::optional<double>(20.0);
       },
       Request(f, 2006, 7, 20, 14), ForecastStatus::Ok},
      {"hour 5 only outside the window",
       [](int, int d, int h) { return h == 5 && d != 30 ? std::nullopt : std::optional<double>(20.0); },
       Request(f, 2006, 7, 20, 14), ForecastStatus::NoData},
      {"no 24:00 rows", [](int, int, int h) { return h == 24 ? std::nullopt : std::optional<double>(20.0); },
       Request(f, 2006, 7, 20, 14), ForecastStatus::NoData},
      {"reference hour missing",
       [](int y, int d, int h) { return y == 2006 && d == 20 && h == 14 ? std::nullopt : std::optional<double>(20.0); },
       Request(f, 2006, 7, 20, 14), ForecastStatus::NoData},
      {"reference year without files", [](int, int, int) { return std::optional<double>(20.0); },
       Request(f, 2007, 7, 20, 14), ForecastStatus::NoData},
      {"1998: no season", [](int, int, int) { return std::optional<double>(20.0); }, Request(f, 1998, 7, 15, 14),
       ForecastStatus::NoData},
      {"before 1998", [](int, int, int) { return std::optional<double>(20.0); }, Request(f, 1990, 7, 15, 14),
       ForecastStatus::NoData},
      {"far before 1998", [](int, int, int) { return std::optional<double>(20.0); }, Request(f, -5, 1, 2, 3),
       ForecastStatus::NoData},
      {"month 13", [](int, int, int) { return std::optional<double>(20.0); }, Request(f, 2006, 13, 20, 14),
       ForecastStatus::NoData},
      {"day 32", [](int, int, int) { return std::optional<double>(20.0); }, Request(f, 2006, 7, 32, 14),
       ForecastStatus::NoData},
      {"hour 0", [](int, int, int) { return std::optional<double>(20.0); }, Request(f, 2006, 7, 20, 0),
       ForecastStatus::NoData},
      {"group 0", [](int, int, int) { return std::optional<double>(20.0); },
       DayForecastRequest{f, 2006, 7, 20, 14, 0, kStation}, ForecastStatus::NoData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteMonths(f, 1999, 2006, 7, [&](int y, int d, int h, int) { return c.value(y, d, h); });
    for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind}) {
      DayForecastResult r = ForecastDay(e, c.request);
      EXPECT_EQ(r.status, c.status) << static_cast<int>(e);
      if (r.status == ForecastStatus::NoData) {
        for (float v : r.series) EXPECT_EQ(v, kForecastMissing);
      }
    }
  }
}

// A window from December into January: season j is December of 1998 + j
// with January of 1999 + j, so January 1999 is never read and the
// reference season is December 2006 with January 2007.
TEST(DayForecastModelTest, NewYearWindowPairsDecemberWithTheFollowingJanuary) {
  TempDir dir;
  auto write = [&](int y, int m, double v, bool withHour5) {
    WriteMonthFile(dir.path(), y, m, kGroup, kStation, [=](int, int h, int c) -> std::optional<double> {
      if (c != 2 || (h == 5 && !withHour5)) return std::nullopt;
      return h == 5 && y == 2000 ? 5.375 : v;
    });
  };
  for (int y = 1999; y <= 2006; ++y) write(y, 12, y == 2006 ? 8.0 : 5.0, false);
  for (int y = 2000; y <= 2007; ++y) write(y, 1, y == 2007 ? 8.0 : 5.0, false);
  write(1999, 1, 5.0, true);  // the only hour 5: outside every season
  const DayForecastRequest ref = Request(dir.path(), 2007, 1, 3, 12);
  EXPECT_EQ(ForecastDay(DayElement::Temperature, ref).status, ForecastStatus::NoData);

  // Hour 5 only in January 2000, at the mean of the other hours
  // (5 + 3 / 8 with the reference season at 8), keeps the mean day flat.
  write(2000, 1, 5.0, true);
  DayForecastResult r = ForecastDay(DayElement::Temperature, ref);
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  for (float v : r.series) EXPECT_NEAR(v, 8.0, 1e-4);

  // Late December reads the January after it when it exists.
  const DayForecastRequest late = Request(dir.path(), 2006, 12, 31, 24);
  r = ForecastDay(DayElement::Temperature, late);
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_EQ(r.maxTime.month * 100 + r.maxTime.day, 101);
  // Midnight at the start of 1 January 2007 is day 0, hour 24.
  r = ForecastDay(DayElement::Temperature, Request(dir.path(), 2007, 1, 0, 24));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_NEAR(r.series[0], 8.0, 1e-6);
  EXPECT_EQ(r.minTime.month * 100 + r.minTime.day, 101);
}

TEST(DayForecastModelTest, DayZeroDatesEveryExtremeOnTheFirst) {
  TempDir dir;
  for (int m : {2, 3}) {
    WriteMonths(dir.path(), 1999, 2007, m, [](int, int, int h, int col) -> std::optional<double> {
      return col == 2 ? std::optional<double>(Profile(DayElement::Temperature, h)) : std::nullopt;
    });
  }
  DayForecastResult r = ForecastDay(DayElement::Temperature, Request(dir.path(), 2007, 3, 0, 24));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_NEAR(r.series[0], Profile(DayElement::Temperature, 24), 1e-4);
  EXPECT_EQ(r.maxTime.month, 3);
  EXPECT_EQ(r.maxTime.day, 1);
  EXPECT_EQ(r.minTime.month, 3);
  EXPECT_EQ(r.minTime.day, 1);
}

// Each element has its own status: a station without wind data still gets
// its temperature, solar and humidity forecasts. Each goes through the
// model's entry point of its element.
TEST(DayForecastModelTest, OneElementFailingLeavesTheOthers) {
  TempDir dir;
  WriteMonths(dir.path(), 1999, 2006, 7, [](int, int, int h, int col) -> std::optional<double> {
    if (col == 6) return std::nullopt;
    return col == 9 ? 1.0 + 0.05 * h : 20.0 + 0.1 * h;
  });
  const DayForecastRequest ref = Request(dir.path(), 2006, 7, 20, 14);
  ForecastFileCache cache;
  const DayForecastResult temperature = CalcTemp24HourEst(ref, &cache);
  EXPECT_EQ(temperature.status, ForecastStatus::Ok);
  EXPECT_FLOAT_EQ(temperature.series[0], 21.4f);
  const DayForecastResult solar = CalcSolar24HourEst(ref, &cache);
  EXPECT_EQ(solar.status, ForecastStatus::Ok);
  EXPECT_FLOAT_EQ(solar.series[0], 1.7f);
  const DayForecastResult wind = CalcWind24HourEst(ref, &cache);
  EXPECT_EQ(wind.status, ForecastStatus::NoData);
  EXPECT_EQ(wind.series[5], kForecastMissing);
  const DayForecastResult humidity = CalcHumidity24HourEst(ref, &cache);
  EXPECT_EQ(humidity.status, ForecastStatus::Ok);
  EXPECT_FLOAT_EQ(humidity.series[0], 21.4f);
}

// A history of calm hours and one windy reference observation: the calm
// hours lie at the low-wind threshold and keep the climatological 0.
TEST(DayForecastModelTest, CalmHistoryStaysCalm) {
  TempDir dir;
  WriteMonths(dir.path(), 1999, 2006, 7, [](int y, int d, int h, int col) -> std::optional<double> {
    if (col != 6) return std::nullopt;
    return y == 2006 && d == 20 && h == 14 ? 6.8 : 0.0;
  });
  DayForecastResult r = ForecastDay(DayElement::Wind, Request(dir.path(), 2006, 7, 20, 14));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_FLOAT_EQ(r.series[0], 6.8f);
  // The mean day is a spike of 6.8 / 136 = 0.05 at hour 14; the six lowest
  // hours of its smoothed curve keep their value, every other hour moves
  // up by the departure.
  for (int i = 1; i <= 24; ++i) EXPECT_GE(r.series[static_cast<size_t>(i)], 0.0f);
  EXPECT_GT(r.maxValue, 6.0f);
  EXPECT_GE(r.minValue, 0.0f);
}

// Nights at 0: the clipped curve's minimum is 0 at the first night step
// where the smoothed curve reaches 0, on the day after the reference day
// (early hours lie before the 12:00 reference on the clock).
TEST(DayForecastModelTest, SolarNightStaysAtZero) {
  TempDir dir;
  auto sun = [](int h) { return h < 6 || h > 18 ? 0.0 : 2.0 * std::sin((h - 6) * kForecastPi / 12); };
  WriteMonths(dir.path(), 1999, 2006, 7, [&](int y, int d, int h, int col) -> std::optional<double> {
    if (col != 9) return std::nullopt;
    return y == 2006 && d == 20 && h == 12 ? 2.5 : std::round(sun(h) * 100) / 100;
  });
  DayForecastResult r = ForecastDay(DayElement::Solar, Request(dir.path(), 2006, 7, 20, 12));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_FLOAT_EQ(r.series[0], 2.5f);
  EXPECT_FLOAT_EQ(r.minValue, 0.0f);
  EXPECT_EQ(r.minTime.day, 21);
  EXPECT_LT(r.minTime.hour, 6);
  for (float v : r.series) EXPECT_GE(v, 0.0f);
  EXPECT_GT(r.maxValue, 2.0f);
  EXPECT_GE(r.maxTime.hour, 11);
  EXPECT_LE(r.maxTime.hour, 13);
}

// The humidity forecast never goes below 0 %.
TEST(DayForecastModelTest, HumidityIsFlooredAtZero) {
  TempDir dir;
  WriteMonths(dir.path(), 1999, 2006, 7, [](int y, int d, int h, int col) -> std::optional<double> {
    if (col != 3) return std::nullopt;
    if (y == 2006 && d == 20 && h == 5) return 0.0;
    return 20.0 + 15.0 * std::cos(kOmega * (h - 5));
  });
  DayForecastResult r = ForecastDay(DayElement::Humidity, Request(dir.path(), 2006, 7, 20, 5));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_FLOAT_EQ(r.series[0], 0.0f);
  for (int i = 1; i <= 24; ++i) EXPECT_GE(r.series[static_cast<size_t>(i)], 0.0f) << i;
  EXPECT_FLOAT_EQ(r.minValue, 0.0f);
  EXPECT_LE(r.maxValue, 100.0f);
}

// "abc" is no observation: a reference hour holding it has no observation.
TEST(DayForecastModelTest, NonNumericFieldIsMissingNotZero) {
  TempDir dir;
  WriteMonths(dir.path(), 1999, 2006, 7, [](int, int, int, int col) -> std::optional<double> {
    return col == 2 ? std::optional<double>(12.0) : std::nullopt;
  });
  const std::string path = dir.file(test::MonthFileName(2006, 7, kGroup, kStation));
  std::string text = test::ReadFileBytes(path);
  const std::string line = "\"06/07/20\",\"14:00\",X,12.0,";
  const size_t at = text.find(line);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, line.size(), "\"06/07/20\",\"14:00\",X,abc,");
  test::WriteFileBytes(path, text);
  EXPECT_EQ(ForecastDay(DayElement::Temperature, Request(dir.path(), 2006, 7, 20, 14)).status, ForecastStatus::NoData);
  EXPECT_EQ(ForecastDay(DayElement::Temperature, Request(dir.path(), 2006, 7, 20, 13)).status, ForecastStatus::Ok);
}

}  // namespace
}  // namespace orvane
