#pragma once
// Writes synthetic month and year files in the data store's layout (CP932,
// CR LF, quoted date and time, "X" for a missing value).
#include <functional>
#include <optional>
#include <string>

namespace orvane::test {

// value(day, hour, column) for value column 1..11 (1 rainfall, 2 temperature,
// 3 humidity, 6 mean wind, 9 solar radiation); nullopt writes "X".
using HourValue = std::function<std::optional<double>(int day, int hour, int column)>;
// value(month, day, column) for value column 1..17 (3 daily max, 4 daily min).
using DayValue = std::function<std::optional<double>(int month, int day, int column)>;

// Lines of days 1..days, hours 1..24, of month `month` of `year`.
std::string MonthFileText(int year, int month, int days, const HourValue& value);
// Lines of every day of `year` (29 February when divisible by 4).
std::string YearFileText(int year, const DayValue& value);

void WriteMonthFile(const std::string& folder, int year, int month, int group, int station, const HourValue& value);
void WriteYearFile(const std::string& folder, int year, int group, int station, const DayValue& value);

// "M" / "Y" file names as the data store writes them.
std::string MonthFileName(int year, int month, int group, int station);
std::string YearFileName(int year, int group, int station);

}  // namespace orvane::test
