/*
 * Builds month-file and year-file text for tests and writes it into a folder. Each line is a
 * quoted two-digit-year date, plus a quoted hour in month files, followed by one field per value
 * column. Those fields come from the caller's callback and are formatted by Number. The header is
 * converted with platform::ToCp932, and every line ends in CR LF. WriteMonthFile and WriteYearFile
 * join the folder with the matching file name and hand the text to WriteFileBytes.
 */
#include "DataFileWriter.h"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "TestSupport.h"
#include "platform/TextCodec.h"
#include "store/DataFiles.h"

namespace orvane::test {

namespace {

// February has 29 days in any year divisible by 4. Month must lie in 1..12, since it indexes kDays
// directly and index 0 is unused.
int DaysOf(int year, int month) {
  static const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : kDays[month];
}

// The data store's decimals when they hold the value exactly, else as many
// decimals as a field of the data files holds (11 characters; a longer
// value reads as missing), enough to carry a hand-worked curve.
std::string Number(std::optional<double> v, int column, bool solar) {
  if (!v) return "X";
  // Only month-file column 9 (solar) is written with two decimals; year files pass solar as false.
  const bool twoDecimals = solar && column == 9;
  const double scale = twoDecimals ? 100.0 : 10.0;
  // Checks whether the value is a whole number of tenths (or hundredths). For example, 23.4 × 10 =
  // 234 is exact and prints "23.4", and 0.35 × 100 = 35 prints "0.35".
  const bool exact = std::fabs(*v * scale - std::round(*v * scale)) < 1e-9;
  char buf[64];
  if (exact) {
    std::snprintf(buf, sizeof buf, twoDecimals ? "%.2f" : "%.1f", *v);
    return buf;
  }
  // Tries 9 decimals, then 8, and so on down to 2, stopping at the first text that fits
  // kFieldLimit. For 50 + 1/24, "50.041666667" is 12 characters and "50.04166667" is 11. If
  // nothing fits, buf keeps the 2-decimal text.
  for (int decimals = 9; decimals > 1; --decimals) {
    std::snprintf(buf, sizeof buf, "%.*f", decimals, *v);
    if (std::string_view(buf).size() <= kFieldLimit) break;
  }
  return buf;
}

}  // namespace

std::string MonthFileText(int year, int month, int days, const HourValue& value) {
  std::string text = platform::ToCp932(
      "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,地中温度");
  text += "\r\n";
  char head[64];
  for (int d = 1; d <= days; ++d) {
    for (int h = 1; h <= 24; ++h) {
      // Hours run 01..24, so a day ends with the "24:00" line the parser accepts.
      std::snprintf(head, sizeof head, "\"%02d/%02d/%02d\",\"%02d:00\"", year % 100, month, d, h);
      text += head;
      for (int c = 1; c <= 11; ++c) text += "," + Number(value(d, h, c), c, true);
      text += "\r\n";
    }
  }
  return text;
}

std::string YearFileText(int year, const DayValue& value) {
  std::string text = platform::ToCp932(
      "年月日,降水量,平均気温,最高気温,最低気温,湿度,気圧,最多風向,平均風速,最大瞬間風速,最大時風向,"
      "日射,露点温度,日照,可照時間,純放射,水面蒸発,地中温度");
  text += "\r\n";
  char head[32];
  for (int m = 1; m <= 12; ++m) {
    for (int d = 1; d <= DaysOf(year, m); ++d) {
      std::snprintf(head, sizeof head, "\"%02d/%02d/%02d\"", year % 100, m, d);
      text += head;
      for (int c = 1; c <= 17; ++c) text += "," + Number(value(m, d, c), c, false);
      text += "\r\n";
    }
  }
  return text;
}

std::string MonthFileName(int year, int month, int group, int station) {
  char name[32];
  // Year 2006, month 7, group 1 and station 2 give "M0607_0102.csv".
  std::snprintf(name, sizeof name, "M%02d%02d_%02d%02d.csv", year % 100, month, group, station);
  return name;
}

std::string YearFileName(int year, int group, int station) {
  char name[32];
  // Year 2006, group 1 and station 2 give "Y2006_0102.csv".
  std::snprintf(name, sizeof name, "Y%04d_%02d%02d.csv", year, group, station);
  return name;
}

void WriteMonthFile(const std::string& folder, int year, int month, int group, int station, const HourValue& value) {
  WriteFileBytes(folder + "/" + MonthFileName(year, month, group, station),
                 MonthFileText(year, month, DaysOf(year, month), value));
}

void WriteYearFile(const std::string& folder, int year, int group, int station, const DayValue& value) {
  WriteFileBytes(folder + "/" + YearFileName(year, group, station), YearFileText(year, value));
}

}  // namespace orvane::test
