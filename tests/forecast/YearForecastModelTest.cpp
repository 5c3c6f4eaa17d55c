#include "forecast/YearForecastModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "DataFileWriter.h"
#include "TestSupport.h"
#include "forecast/ForecastModels.h"
#include "forecast/HarmonicFit.h"

namespace orvane {
namespace {

using test::TempDir;
using test::WriteYearFile;

constexpr int kGroup = 3;
constexpr int kStation = 12;
constexpr double kOmega = 2 * kForecastPi / 36;

int PeriodIndex(int month, int day) { return (month - 1) * 3 + (day <= 10 ? 1 : day <= 20 ? 2 : 3); }

// A year of ten-day normals made of the mean and one harmonic: warmest in
// the second July period (index 20), coldest in the second January period.
double Normal(int c) { return 20.0 + 8.0 * std::cos(kOmega * (c - 20)); }

// daily(year, period index) -> the daily maximum; the minimum is 10 lower.
using DailyHigh = std::function<std::optional<double>(int year, int month, int day)>;

void WriteYears(const std::string& folder, int first, int last, const DailyHigh& high) {
  for (int y = first; y <= last; ++y) {
    WriteYearFile(folder, y, kGroup, kStation, [&, y](int m, int d, int col) -> std::optional<double> {
      const std::optional<double> v = high(y, m, d);
      if (!v) return std::nullopt;
      if (col == 3) return *v;
      if (col == 4) return *v - 10.0;
      return 1.0;
    });
  }
}

YearForecastRequest Request(const std::string& folder, int y, int m, int ten) {
  return YearForecastRequest{folder, y, m, ten, kGroup, kStation};
}

double Kernel(int t) {
  double k = 1.0 / 36;
  for (int j = 1; j <= 9; ++j) k += std::cos(kOmega * j * t) / 18;
  return k;
}

// Eight years of the same normals, the reference period of the last year
// (21 to 28 February 2006) warmer by c: the normal of that period rises by
// c / 8, its smoothed curve by (c / 8) K(x - 6) with the kernel K of nine
// harmonics, and the departure is c (1 - K(0) / 8) with K(0) = 19 / 36.
TEST(YearForecastModelTest, ReferencePeriodDepartureGivesTheKernelOfNineHarmonics) {
  TempDir dir;
  const double c = 3.0;
  WriteYears(dir.path(), 1999, 2006, [&](int y, int m, int d) {
    const int p = PeriodIndex(m, d);
    return std::optional<double>(Normal(p) + (y == 2006 && p == 6 ? c : 0.0));
  });
  YearForecastResult r = ForecastTwelveMonths(Request(dir.path(), 2006, 3, 1));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_NEAR(Kernel(0), 19.0 / 36, 1e-9);
  for (const auto& [series, shift] : {std::pair{&r.high, 0.0}, std::pair{&r.low, -10.0}}) {
    EXPECT_NEAR(series->values[0], Normal(6) + c + shift, 1e-4);
    for (int k = 1; k <= 36; ++k) {
      const int x = 6 + k > 36 ? 6 + k - 36 : 6 + k;
      const double expected = Normal(x) + shift + (c / 8) * Kernel(k) + c * (1 - 19.0 / 288);
      EXPECT_NEAR(series->values[static_cast<size_t>(k)], expected, 1e-3) << k;
    }
    EXPECT_NEAR(series->values[36], series->values[0], 1e-3);
    EXPECT_EQ(series->maxPeriod, (TenDayPeriod{7, 2}));
    EXPECT_EQ(series->minPeriod, (TenDayPeriod{1, 2}));
    EXPECT_NEAR(series->maxValue, series->values[14], 0.0);
    EXPECT_NEAR(series->minValue, series->values[32], 0.0);
  }
}

// For the first period of January the reference is the last December
// period of the year before, taken from that year's file.
TEST(YearForecastModelTest, JanuaryLooksBackToDecemberOfThePreviousYear) {
  TempDir dir;
  WriteYears(dir.path(), 1999, 2007, [](int y, int m, int d) -> std::optional<double> {
    if (y == 2007 && m > 1) return std::nullopt;
    const int p = PeriodIndex(m, d);
    return Normal(p) + (y == 2006 && p == 36 ? 5.0 : 0.0);
  });
  YearForecastResult r = Calc12MonthEst(Request(dir.path(), 2007, 1, 1));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  EXPECT_NEAR(r.high.values[0], Normal(36) + 5.0, 1e-4);
  EXPECT_NEAR(r.low.values[0], Normal(36) - 5.0, 1e-4);
}

struct ThinCase {
  const char* name;
  int first, last;
  DailyHigh high;
  YearForecastRequest request;
  ForecastStatus status;
};

TEST(YearForecastModelTest, TooThinHistoryGivesNoData) {
  TempDir dir;
  const std::string f = dir.path();
  auto normal = [](int, int m, int d) { return std::optional<double>(Normal(PeriodIndex(m, d))); };
  const ThinCase cases[] = {
      {"complete", 1999, 2006, normal, Request(f, 2006, 3, 1), ForecastStatus::Ok},
      {"a single day in the reference period", 1999, 2006,
       [](int y, int m, int d) -> std::optional<double> {
         if (y == 2006 && m == 2 && d > 20 && d != 25) return std::nullopt;
         return Normal(PeriodIndex(m, d));
       },
       Request(f, 2006, 3, 1), ForecastStatus::Ok},
      {"reference period empty", 1999, 2006,
       [](int y, int m, int d) -> std::optional<double> {
         if (y == 2006 && m == 2 && d > 20) return std::nullopt;
         return Normal(PeriodIndex(m, d));
       },
       Request(f, 2006, 3, 1), ForecastStatus::NoData},
      {"one year only", 2006, 2006, normal, Request(f, 2006, 3, 1), ForecastStatus::NoData},
      {"1999, first January period", 1999, 1999, normal, Request(f, 1999, 1, 1), ForecastStatus::NoData},
      {"history from June only", 2006, 2006,
       [](int, int m, int d) { return m >= 6 ? std::optional<double>(Normal(PeriodIndex(m, d))) : std::nullopt; },
       Request(f, 2006, 8, 2), ForecastStatus::NoData},
      {"a period without any year", 1999, 2006,
       [](int, int m, int d) {
         return m == 9 && d > 20 ? std::nullopt : std::optional<double>(Normal(PeriodIndex(m, d)));
       },
       Request(f, 2006, 3, 1), ForecastStatus::NoData},
      {"1998", 1999, 2006, normal, Request(f, 1998, 3, 1), ForecastStatus::NoData},
      {"before 1998", 1999, 2006, normal, Request(f, 1990, 3, 1), ForecastStatus::NoData},
      {"ten-day 4", 1999, 2006, normal, Request(f, 2006, 3, 4), ForecastStatus::NoData},
      {"month 0", 1999, 2006, normal, Request(f, 2006, 0, 1), ForecastStatus::NoData},
      {"station 0", 1999, 2006, normal, YearForecastRequest{f, 2006, 3, 1, kGroup, 0}, ForecastStatus::NoData},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir own;
    YearForecastRequest request = c.request;
    request.dataFolder = own.path();
    WriteYears(own.path(), c.first, c.last, c.high);
    YearForecastResult r = ForecastTwelveMonths(request);
    EXPECT_EQ(r.status, c.status);
    if (r.status == ForecastStatus::NoData) {
      for (float v : r.high.values) EXPECT_EQ(v, kForecastMissing);
      for (float v : r.low.values) EXPECT_EQ(v, kForecastMissing);
    }
  }
}

// The requested period of the requested year is incomplete and stays out
// of its normal; every other period of that year counts.
TEST(YearForecastModelTest, RequestedPeriodOfTheRequestedYearIsLeftOut) {
  TempDir dir;
  WriteYears(dir.path(), 1999, 2006, [](int y, int m, int d) -> std::optional<double> {
    const int p = PeriodIndex(m, d);
    if (y == 2006 && p == 7) return 100.0;  // 1 to 10 March 2006
    return 15.0;
  });
  YearForecastResult r = ForecastTwelveMonths(Request(dir.path(), 2006, 3, 1));
  ASSERT_EQ(r.status, ForecastStatus::Ok);
  for (int k = 0; k <= 36; ++k) EXPECT_NEAR(r.high.values[static_cast<size_t>(k)], 15.0, 1e-4) << k;
}

}  // namespace
}  // namespace orvane
