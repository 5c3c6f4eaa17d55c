// The observation readers of the forecast views: the hours around the
// reference hour from the month files, over month and year ends, and the
// ten-day means from the year files along the period walk.
#include <gtest/gtest.h>

#include <optional>

#include "DataFileWriter.h"
#include "TestSupport.h"
#include "forecast/DayObservations.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/TenDayObservations.h"

namespace orvane {
namespace {

using test::TempDir;

constexpr int kGroup = 1;
constexpr int kStation = 3;

// A temperature that names its own date and hour: month * 100 + day + hour / 100.
std::optional<double> Stamp(int month, int d, int h, int c) {
  if (c == 2) return month * 100 + d + h / 100.0;
  if (c == 9) return h / 10.0;
  return std::nullopt;
}

void WriteMonth(const std::string& folder, int y, int m) {
  test::WriteMonthFile(folder, y, m, kGroup, kStation, [m](int d, int h, int c) { return Stamp(m, d, h, c); });
}

float Expected(int month, int day, int hour) { return static_cast<float>(month * 100 + day + hour / 100.0); }

DayObservations Read(const std::string& folder, int y, int m, int d, int h) {
  return ReadDayObservations(folder, HourTable(DayReferenceOf(y, m, d, h)), kGroup, kStation, nullptr);
}

TEST(ViewObservationsTest, HoursAroundTheReferenceWithinOneMonth) {
  TempDir dir;
  WriteMonth(dir.path(), 2006, 7);
  const HourSeries t = Read(dir.path(), 2006, 7, 20, 14).of(DayElement::Temperature);
  EXPECT_FLOAT_EQ(t.at(-18), Expected(7, 19, 20));
  EXPECT_FLOAT_EQ(t.at(0), Expected(7, 20, 14));
  EXPECT_FLOAT_EQ(t.at(10), Expected(7, 20, 24));  // 21 July 0:00 is stamped 20 July 24:00
  EXPECT_FLOAT_EQ(t.at(24), Expected(7, 21, 14));
  const HourSeries solar = Read(dir.path(), 2006, 7, 20, 14).of(DayElement::Solar);
  EXPECT_FLOAT_EQ(solar.at(-2), 1.2f);
  // Humidity is "X" throughout: missing, never zero.
  EXPECT_FLOAT_EQ(Read(dir.path(), 2006, 7, 20, 14).of(DayElement::Humidity).at(0), kForecastMissing);
}

TEST(ViewObservationsTest, MonthAndYearEndsReadBothFiles) {
  TempDir dir;
  for (int m : {2, 3}) WriteMonth(dir.path(), 2007, m);
  WriteMonth(dir.path(), 2006, 12);
  WriteMonth(dir.path(), 2007, 1);

  const HourSeries march = Read(dir.path(), 2007, 3, 1, 0).of(DayElement::Temperature);
  EXPECT_FLOAT_EQ(march.at(-24), Expected(2, 27, 24));
  EXPECT_FLOAT_EQ(march.at(0), Expected(2, 28, 24));
  EXPECT_FLOAT_EQ(march.at(24), Expected(3, 1, 24));

  const HourSeries newYear = Read(dir.path(), 2007, 1, 1, 5).of(DayElement::Temperature);
  EXPECT_FLOAT_EQ(newYear.at(-24), Expected(12, 31, 5));
  EXPECT_FLOAT_EQ(newYear.at(-5), Expected(12, 31, 24));
  EXPECT_FLOAT_EQ(newYear.at(0), Expected(1, 1, 5));
  EXPECT_FLOAT_EQ(newYear.at(24), Expected(1, 2, 5));

  const HourSeries yearEnd = Read(dir.path(), 2006, 12, 31, 23).of(DayElement::Temperature);
  EXPECT_FLOAT_EQ(yearEnd.at(1), Expected(12, 31, 24));
  EXPECT_FLOAT_EQ(yearEnd.at(2), Expected(1, 1, 1));
}

TEST(ViewObservationsTest, MissingFileAndMissingValuesStayMissing) {
  TempDir dir;
  // Only the January file: the December hours of the three days are missing.
  test::WriteMonthFile(dir.path(), 2007, 1, kGroup, kStation, [](int d, int h, int c) -> std::optional<double> {
    if (c != 2 || (d == 1 && h == 3)) return std::nullopt;
    return Stamp(1, d, h, c);
  });
  const HourSeries t = Read(dir.path(), 2007, 1, 1, 5).of(DayElement::Temperature);
  for (int k = -24; k <= -6; ++k) EXPECT_FLOAT_EQ(t.at(k), kForecastMissing) << k;
  EXPECT_FLOAT_EQ(t.at(-2), kForecastMissing);  // "X" at 1 January 3:00
  EXPECT_FLOAT_EQ(t.at(-1), Expected(1, 1, 4));
  // Station 0 (none chosen) has no files at all.
  const DayObservations none = ReadDayObservations(dir.path(), HourTable(DayReferenceOf(2007, 1, 1, 5)), 0, 0, nullptr);
  for (int k = -24; k <= 24; ++k) EXPECT_FLOAT_EQ(none.of(DayElement::Temperature).at(k), kForecastMissing);
}

// Daily maximum = 20 + month + day / 100, minimum = its negative, so a
// ten-day mean names its period.
std::optional<double> DayStamp(int year, int m, int d, int c) {
  const double v = (year - 2000) * 100 + m + d / 100.0;
  if (c == 3) return v;
  if (c == 4) return -v;
  return std::nullopt;
}

float TenDayMean(int year, int m, int t) {
  const int first = (t - 1) * 10 + 1;
  const int last = t == 1   ? 10
                   : t == 2 ? 20
                            : (m == 2                                    ? (year % 4 == 0 ? 29 : 28)
                               : (m == 4 || m == 6 || m == 9 || m == 11) ? 30
                                                                         : 31);
  float sum = 0;
  for (int d = first; d <= last; ++d) sum += static_cast<float>(*DayStamp(year, m, d, 3));
  return sum / static_cast<float>(last - first + 1);
}

TEST(ViewObservationsTest, TenDayMeansAlongTheWalkOverThreeYearFiles) {
  TempDir dir;
  for (int y : {2005, 2006, 2007}) {
    test::WriteYearFile(dir.path(), y, kGroup, kStation, [y](int m, int d, int c) { return DayStamp(y, m, d, c); });
  }
  // 5 January 2007: reference period 21..31 December 2006.
  const TenDayReference ref = TenDayReferenceOf(2007, 1, 5);
  const PeriodWalk walk(ref);
  const TenDayObservations obs = ReadTenDayObservations(dir.path(), ref, walk, kGroup, kStation, nullptr);
  EXPECT_NEAR(obs.high.at(-36), TenDayMean(2005, 12, 3), 1e-4);
  EXPECT_NEAR(obs.high.at(0), TenDayMean(2006, 12, 3), 1e-4);
  EXPECT_NEAR(obs.high.at(1), TenDayMean(2007, 1, 1), 1e-4);
  EXPECT_NEAR(obs.low.at(-1), -TenDayMean(2006, 12, 2), 1e-4);
  EXPECT_NEAR(obs.high.at(36), TenDayMean(2007, 12, 3), 1e-4);

  // Without the 2007 file the periods after the reference one are missing.
  TempDir partial;
  test::WriteYearFile(partial.path(), 2006, kGroup, kStation, [](int m, int d, int c) -> std::optional<double> {
    if (m == 12 && d != 25) return std::nullopt;  // one day is enough for a period
    return DayStamp(2006, m, d, c);
  });
  const TenDayObservations some = ReadTenDayObservations(partial.path(), ref, walk, kGroup, kStation, nullptr);
  EXPECT_FLOAT_EQ(some.high.at(0), static_cast<float>(*DayStamp(2006, 12, 25, 3)));
  EXPECT_FLOAT_EQ(some.high.at(-1), kForecastMissing);
  EXPECT_FLOAT_EQ(some.high.at(-36), kForecastMissing);
  for (int k = 1; k <= 36; ++k) EXPECT_FLOAT_EQ(some.low.at(k), kForecastMissing) << k;
}

}  // namespace
}  // namespace orvane
