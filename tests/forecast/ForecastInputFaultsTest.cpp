// Month files that the data store would not write must not disturb a
// forecast: long fields, broken lines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "DataFileWriter.h"
#include "TestSupport.h"
#include "forecast/DayForecastModel.h"

namespace orvane {
namespace {

using test::TempDir;

constexpr int kGroup = 1;
constexpr int kStation = 1;

std::optional<double> Hourly(int, int h, int c) {
  if (c == 2) return 18.0 + 0.5 * (h % 7);
  if (c == 3) return 60.0 + h;
  if (c == 6) return 1.0 + 0.1 * (h % 5);
  if (c == 9) return h > 6 && h < 18 ? 0.5 + 0.05 * h : 0.0;
  return 0.0;
}

void WriteHistory(const std::string& folder) {
  for (int y = 1999; y <= 2006; ++y) test::WriteMonthFile(folder, y, 7, kGroup, kStation, Hourly);
}

std::string Path(const std::string& folder, int y) {
  return folder + "/" + test::MonthFileName(y, 7, kGroup, kStation);
}

// The four elements' forecasts, as the views run them.
using DayForecasts = std::array<DayForecastResult, 4>;

DayForecasts RunAll(const std::string& folder) {
  const DayForecastRequest request{folder, 2006, 7, 20, 14, kGroup, kStation};
  DayForecasts all;
  for (DayElement e : {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind}) {
    all[static_cast<size_t>(e)] = ForecastDay(e, request);
  }
  return all;
}

void ExpectSame(const DayForecasts& a, const DayForecasts& b) {
  for (size_t e = 0; e < a.size(); ++e) {
    EXPECT_EQ(a[e].status, ForecastStatus::Ok);
    EXPECT_EQ(a[e].status, b[e].status);
    EXPECT_EQ(a[e].series, b[e].series);
    EXPECT_EQ(a[e].maxTime, b[e].maxTime);
    EXPECT_EQ(a[e].minTime, b[e].minTime);
  }
}

// A rainfall field of 10 or more characters is one field; the values after
// it stay in their columns.
TEST(ForecastInputFaultsTest, LongFieldsDoNotShiftLaterFields) {
  TempDir dir;
  WriteHistory(dir.path());
  const DayForecasts clean = RunAll(dir.path());
  for (int y = 1999; y <= 2006; ++y) {
    std::string text = test::ReadFileBytes(Path(dir.path(), y));
    for (size_t at = text.find(":00\",0.0,"); at != std::string::npos; at = text.find(":00\",0.0,", at + 1)) {
      text.replace(at + 5, 3, "0.000000000000");
    }
    test::WriteFileBytes(Path(dir.path(), y), text);
  }
  ExpectSame(clean, RunAll(dir.path()));
}

// Lines with an impossible date or hour are skipped; they would otherwise
// land on window days or hours.
TEST(ForecastInputFaultsTest, BrokenLinesAreSkipped) {
  TempDir dir;
  WriteHistory(dir.path());
  const DayForecasts clean = RunAll(dir.path());
  const std::string junk =
      "\"06/07/20\",\"25:00\",0.0,99.0,99.0,0.0,0.0,99.0,0.0,0.0,99.0,0.0,0.0\r\n"
      "\"06/19/20\",\"14:00\",0.0,99.0,99.0,0.0,0.0,99.0,0.0,0.0,99.0,0.0,0.0\r\n"
      "\"06/07/45\",\"14:00\",0.0,99.0,99.0,0.0,0.0,99.0,0.0,0.0,99.0,0.0,0.0\r\n"
      "\"06-07-20\",\"14:00\",0.0,99.0,99.0,0.0,0.0,99.0,0.0,0.0,99.0,0.0,0.0\r\n"
      "\"06/07/20\",\"1400\",0.0,99.0,99.0,0.0,0.0,99.0,0.0,0.0,99.0,0.0,0.0\r\n"
      "\"06/07/20\"\r\n"
      "garbage\r\n"
      "\xff\xfe\x81\x40\r\n";
  for (int y = 1999; y <= 2006; ++y) {
    std::string text = test::ReadFileBytes(Path(dir.path(), y));
    text.insert(text.find("\r\n") + 2, junk);
    text += junk;
    test::WriteFileBytes(Path(dir.path(), y), text);
  }
  ExpectSame(clean, RunAll(dir.path()));
}

}  // namespace
}  // namespace orvane
