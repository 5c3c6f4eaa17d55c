/*
 * Builds day, month and year data files for the loader tests. The header constants and the line
 * builders supply the text of each row. WriteDataFile joins the rows with CR LF, converts the
 * result to CP932 and stores it through WriteFileBytes.
 */
#pragma once
// Writes hand-made data files (CP932, CR LF) for the loader tests.
#include <string>
#include <vector>

#include "TestSupport.h"
#include "platform/TextCodec.h"

namespace orvane::test {

inline constexpr const char* kDayHeader =
    "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,地中温度,"
    "最大風速起時,DTYPE";
inline constexpr const char* kMonthHeader =
    "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,地中温度";
inline constexpr const char* kYearHeader =
    "年月日,降水量,平均気温,最高気温,最低気温,湿度,気圧,最多風向,平均風速,最大瞬間風速,最大時風向,日射,"
    "露点温度,日照,可照時間,純放射,水面蒸発,地中温度";

inline void WriteDataFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  // Every line gets a CR LF, the last one too, so a file always ends with a line break. An empty
  // vector writes an empty file.
  for (const std::string& line : lines) text += line + "\r\n";
  WriteFileBytes(path, platform::ToCp932(text));
}

// A month-file line: quoted date and time, then the eleven values.
inline std::string MonthLine(const std::string& date, const std::string& time, const std::string& values) {
  // Only the date and the time are quoted. The values are appended as given, so the caller passes
  // them comma-separated without a leading comma.
  return "\"" + date + "\",\"" + time + "\"," + values;
}

}  // namespace orvane::test

namespace orvane::test {

// Values of one year-file line, columns 1..17 in header order.
struct YearValues {
  // Every column has a valid default, so a test sets only the field it checks, as the period tests
  // do with rain.
  std::string rain = "1.0", avgTemp = "10.0", maxTemp = "15.0", minTemp = "5.0";
  std::string humi = "60.0", atmo = "1010.0", modeDir = "N", wind = "2.0", maxWind = "8.0";
  std::string maxWindDir = "E", sun = "10.00", dpoint = "3.0", sunshine = "5.0";
  std::string possibleSun = "11.0", netRadiation = "4.00", evaporation = "2.0", gtemp = "12.0";
};

inline std::string YearLine(const std::string& date, const YearValues& v = {}) {
  return "\"" + date + "\"," + v.rain + "," + v.avgTemp + "," + v.maxTemp + "," + v.minTemp + "," + v.humi + "," +
         v.atmo + "," + v.modeDir + "," + v.wind + "," + v.maxWind + "," + v.maxWindDir + "," + v.sun + "," + v.dpoint +
         "," + v.sunshine + "," + v.possibleSun + "," + v.netRadiation + "," + v.evaporation + "," + v.gtemp;
}

// Pads values below 10 with a zero and otherwise keeps the last two digits: 7 gives "07" and 24
// gives "24".
inline std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n % 100); }

inline std::string DateText(int year, int month, int day) {
  // The year is cut to two digits before padding, so DateText(2008, 2, 29) gives "08/02/29", the
  // form the date column and ViewDate use.
  return TwoDigits(year % 100) + "/" + TwoDigits(month) + "/" + TwoDigits(day);
}

}  // namespace orvane::test
