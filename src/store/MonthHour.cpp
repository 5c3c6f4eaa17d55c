/*
 * Converts between a local hour-end date value and its year, month, day and hour parts, and writes
 * and reads those parts as "yyyy/mm/dd hh:00" text.
 */
#include "store/MonthHour.h"

#include "app/Helpers.h"
#include "app/LocalTime.h"

namespace orvane {

MonthHour MonthHourOf(double hourEnd) {
  const DateTimeParts t = DateToParts(hourEnd);
  return {t.Year, t.Month, t.Day, t.Hour};
}

// Adds the hour in seconds to the start of the local day: hour 3 adds 10800, and hour 24 lands
// 86400 seconds after the day's start.
double MonthHourEnd(const MonthHour& hour) {
  const int32_t dayStart = DateToUnixTime(MakeLocalDate(hour.year, hour.month, hour.day));
  return UnixTimeToDate(dayStart + hour.hour * 3600);
}

std::string FormatMonthHour(const MonthHour& hour) {
  // The year is of four digits: nothing else reads.
  return std::to_string(hour.year) + "/" + FormatTwoDigits(hour.month) + "/" + FormatTwoDigits(hour.day) + " " +
         FormatTwoDigits(hour.hour) + ":00";
}

std::optional<MonthHour> ParseMonthHour(std::string_view text) {
  // "yyyy/mm/dd hh:00"
  if (text.size() != 16 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text.substr(13) != ":00")
    return std::nullopt;
  const std::optional<int> year = DigitsValue(text.substr(0, 4), 4);
  const std::optional<int> month = DigitsValue(text.substr(5, 2), 2);
  const std::optional<int> day = DigitsValue(text.substr(8, 2), 2);
  const std::optional<int> hour = DigitsValue(text.substr(11, 2), 2);
  if (!year || !month || !day || !hour) return std::nullopt;
  if (*year < 1970 || *year > 2037 || *month < 1 || *month > 12) return std::nullopt;
  // An hour is named by its end, so hours run 1 to 24 and 00 is refused; the day must exist in its
  // month, so "2023/02/29 05:00" fails.
  if (*day < 1 || *day > GregorianMonthDays(*year, *month) || *hour < 1 || *hour > 24) return std::nullopt;
  return MonthHour{*year, *month, *day, *hour};
}

}  // namespace orvane
