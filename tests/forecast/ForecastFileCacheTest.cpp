/*
 * Checks ForecastFileCache, which parses month and year files once and hands them out again.
 * Forecasts run through the cache must equal forecasts run without it, field for field. A file is
 * parsed again when its write time or size changes. The least recently used file is dropped once
 * the capacity is full. A missing file, or a folder under a file's name, loads as null.
 */
#include "forecast/ForecastFileCache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "DataFileWriter.h"
#include "TestSupport.h"
#include "forecast/DayForecastModel.h"
#include "forecast/YearForecastModel.h"

namespace orvane {
namespace {

using test::TempDir;

// These group and station numbers go into both the written file names and the forecast requests.
constexpr int kGroup = 2;
constexpr int kStation = 7;

// Deterministic irregular weather, so that results have many digits.
class Weather {
 public:
  explicit Weather(uint32_t seed) : state_(seed) {}
  double next(double low, double high) {
    // This is a 32-bit linear congruential step. Unsigned overflow wraps modulo 2^32, so the
    // sequence depends on the seed alone.
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 lie in [0, 1), so the result lies in [low, high).
    return low + (high - low) * static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
  }

 private:
  uint32_t state_;
};

// Writes month files for June to August and a year file for each year from 1999 to 2006. Every
// value is drawn from one generator in a fixed order, so the same seed writes the same bytes.
void WriteHistory(const std::string& folder, uint32_t seed) {
  Weather w(seed);
  for (int y = 1999; y <= 2006; ++y) {
    for (int m : {6, 7, 8}) {
      test::WriteMonthFile(folder, y, m, kGroup, kStation, [&](int, int h, int c) -> std::optional<double> {
        switch (c) {
          case 2: return std::round((20 + 6 * std::sin(h / 4.0) + w.next(-3, 3)) * 10) / 10;
          case 3: return std::round(w.next(40, 100) * 10) / 10;
          case 6: return std::round(w.next(0, 8) * 10) / 10;
          case 9: return h < 6 || h > 19 ? 0.0 : std::round(w.next(0, 3) * 100) / 100;
          // Any other column is missing about 2% of the time and is otherwise 1.0.
          default: return w.next(0, 1) < 0.02 ? std::nullopt : std::optional<double>(1.0);
        }
      });
    }
    test::WriteYearFile(folder, y, kGroup, kStation, [&](int m, int, int c) -> std::optional<double> {
      // The cosine term advances by 0.5236 per month, about one full cycle over 12 months. Column
      // 3 lies above the base and column 4 below it.
      const double base = 15 - 10 * std::cos((m - 1) * 0.5236);
      if (c == 3) return std::round((base + 5 + w.next(-4, 4)) * 10) / 10;
      if (c == 4) return std::round((base - 5 + w.next(-4, 4)) * 10) / 10;
      return 0.0;
    });
  }
}

// EXPECT_EQ on floating-point fields requires bit-identical results, not merely close ones.
void ExpectSame(const DayForecastResult& a, const DayForecastResult& b) {
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.series, b.series);
  EXPECT_EQ(a.maxValue, b.maxValue);
  EXPECT_EQ(a.minValue, b.minValue);
  EXPECT_EQ(a.maxTime, b.maxTime);
  EXPECT_EQ(a.minTime, b.minTime);
}

void ExpectSame(const TenDaySeries& a, const TenDaySeries& b) {
  EXPECT_EQ(a.values, b.values);
  EXPECT_EQ(a.maxValue, b.maxValue);
  EXPECT_EQ(a.minValue, b.minValue);
  EXPECT_EQ(a.maxPeriod, b.maxPeriod);
  EXPECT_EQ(a.minPeriod, b.minPeriod);
}

// There are three references: 20 July at 14:00, 1 July at hour 3, and day 0 of August at hour 24,
// which is the last day of July. Each reference runs all four elements, and a twelve-month
// forecast follows. Each forecast is computed plainly first, then through the cache.
void ExpectSameForecasts(const std::string& folder, ForecastFileCache& cache) {
  const DayElement elements[] = {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind};
  const DayForecastRequest refs[] = {{folder, 2006, 7, 20, 14, kGroup, kStation},
                                     {folder, 2006, 7, 1, 3, kGroup, kStation},
                                     {folder, 2006, 8, 0, 24, kGroup, kStation}};
  for (const auto& ref : refs) {
    for (DayElement e : elements) {
      SCOPED_TRACE(testing::Message() << "element " << static_cast<int>(e) << " day " << ref.day);
      const DayForecastResult plain = ForecastDay(e, ref);
      ASSERT_EQ(plain.status, ForecastStatus::Ok);
      ExpectSame(plain, ForecastDay(e, ref, &cache));
    }
  }
  const YearForecastRequest year{folder, 2006, 9, 2, kGroup, kStation};
  const YearForecastResult plain = ForecastTwelveMonths(year);
  const YearForecastResult cached = ForecastTwelveMonths(year, &cache);
  ASSERT_EQ(plain.status, ForecastStatus::Ok);
  EXPECT_EQ(cached.status, ForecastStatus::Ok);
  ExpectSame(plain.high, cached.high);
  ExpectSame(plain.low, cached.low);
}

TEST(ForecastFileCacheTest, ResultsAreIdenticalWithAndWithoutTheCache) {
  TempDir dir;
  WriteHistory(dir.path(), 7);
  ForecastFileCache cache;
  ExpectSameForecasts(dir.path(), cache);  // cold
  // After the cold run, the parse count equals the number of cached files, so no file was parsed
  // twice. The warm run must add no parse.
  const uint64_t parsed = cache.parses();
  EXPECT_EQ(parsed, cache.size());         // each file parsed once for all elements and dates
  ExpectSameForecasts(dir.path(), cache);  // warm
  EXPECT_EQ(cache.parses(), parsed);
  EXPECT_GT(cache.hits(), 0u);
}

TEST(ForecastFileCacheTest, RewrittenFileIsParsedAgain) {
  TempDir dir;
  WriteHistory(dir.path(), 11);
  ForecastFileCache cache;
  const DayForecastRequest ref{dir.path(), 2006, 7, 20, 14, kGroup, kStation};
  const DayForecastResult before = ForecastDay(DayElement::Temperature, ref, &cache);

  const std::string path = dir.file(test::MonthFileName(2006, 7, kGroup, kStation));
  const auto stamp = std::filesystem::last_write_time(path);
  std::string text = test::ReadFileBytes(path);
  const std::string row = "\"06/07/20\",\"14:00\",";
  const size_t at = text.find(row);
  ASSERT_NE(at, std::string::npos);
  // This finds the comma that ends the first field after the row's date and time; +1 is where the
  // next field starts.
  const size_t temp = text.find(',', at + row.size()) + 1;  // after the rainfall
  text.replace(temp, text.find(',', temp) - temp, "5.5");
  test::WriteFileBytes(path, text);
  // The write time is moved 2 seconds later so that the cache sees a changed time stamp.
  std::filesystem::last_write_time(path, stamp + std::chrono::seconds(2));

  const DayForecastResult after = ForecastDay(DayElement::Temperature, ref, &cache);
  // The cached result must match a fresh uncached run over the new bytes, which shows the file was
  // parsed again.
  ExpectSame(after, ForecastDay(DayElement::Temperature, ref));
  EXPECT_NE(after.series, before.series);

  std::filesystem::remove(path);
  const DayForecastResult gone = ForecastDay(DayElement::Temperature, ref, &cache);
  EXPECT_EQ(gone.status, ForecastStatus::NoData);  // the reference observation went with the file
}

TEST(ForecastFileCacheTest, FileRewrittenWithinTheSameTimeIsParsedAgain) {
  TempDir dir;
  test::WriteMonthFile(dir.path(), 2006, 7, kGroup, kStation, [](int, int, int) { return 1.0; });
  const std::string path = dir.file(test::MonthFileName(2006, 7, kGroup, kStation));
  ForecastFileCache cache;
  auto first = cache.load(path, DataFileLayout::Month);
  ASSERT_NE(first, nullptr);
  ASSERT_GT(first->rowCount(), 0u);

  // A rewrite that the file system's clock does not tell apart: only the
  // size shows that the file changed.
  const auto stamp = std::filesystem::last_write_time(path);
  const std::string text = test::ReadFileBytes(path);
  test::WriteFileBytes(path, text.substr(0, text.find("\r\n") + 2));  // the header alone
  std::filesystem::last_write_time(path, stamp);

  auto second = cache.load(path, DataFileLayout::Month);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->rowCount(), 0u);
  // Two parses means the second load did not reuse the first entry, even though the time stamp was
  // the same.
  EXPECT_EQ(cache.parses(), 2u);
}

TEST(ForecastFileCacheTest, KeepsTheMostRecentlyUsedFiles) {
  TempDir dir;
  for (int m = 1; m <= 3; ++m) {
    test::WriteMonthFile(dir.path(), 2006, m, kGroup, kStation, [](int, int, int) { return 1.0; });
  }
  auto path = [&](int m) { return dir.file(test::MonthFileName(2006, m, kGroup, kStation)); };
  // With capacity 2, loading 1, 2, 1 and then 3 parses three times and drops 2. After that, 1 is
  // still cached, and 2 must be parsed again, giving the fourth parse.
  ForecastFileCache cache(2);
  ASSERT_NE(cache.load(path(1), DataFileLayout::Month), nullptr);
  ASSERT_NE(cache.load(path(2), DataFileLayout::Month), nullptr);
  ASSERT_NE(cache.load(path(1), DataFileLayout::Month), nullptr);  // 1 is now the newest
  ASSERT_NE(cache.load(path(3), DataFileLayout::Month), nullptr);  // 2 goes
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.parses(), 3u);
  cache.load(path(1), DataFileLayout::Month);
  EXPECT_EQ(cache.parses(), 3u);
  cache.load(path(2), DataFileLayout::Month);
  EXPECT_EQ(cache.parses(), 4u);
  // No file was written under this name, so the load returns null and nothing is cached.
  EXPECT_EQ(cache.load(dir.file("M0604_0207.csv"), DataFileLayout::Month), nullptr);
  // A folder under a file's name is no file.
  std::filesystem::create_directory(dir.file("M0605_0207.csv"));
  EXPECT_EQ(cache.load(dir.file("M0605_0207.csv"), DataFileLayout::Month), nullptr);
  EXPECT_EQ(LoadDataFile(dir.file("M0605_0207.csv"), DataFileLayout::Month, nullptr), nullptr);
}

}  // namespace
}  // namespace orvane
