#include "store/MonthHour.h"

#include <charconv>

#include "app/LocalTime.h"

namespace orvane {

namespace {

// Exactly `width` decimal digits.
std::optional<int32_t> Digits(std::string_view text, size_t width) {
  if (text.size() != width) return std::nullopt;
  int32_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return n;
}

std::string Padded(int32_t n, int width) {
  std::string text = std::to_string(n);
  return std::string(text.size() < static_cast<size_t>(width) ? static_cast<size_t>(width) - text.size() : 0, '0') +
         text;
}

}  // namespace

MonthHour MonthHourOf(double hourEnd) {
  const DateTimeParts t = DateToParts(hourEnd);
  return {t.Year, t.Month, t.Day, t.Hour};
}

double MonthHourEnd(const MonthHour& hour) {
  const int32_t dayStart = DateToUnixTime(MakeLocalDate(hour.year, hour.month, hour.day));
  return UnixTimeToDate(dayStart + hour.hour * 3600);
}

std::string FormatMonthHour(const MonthHour& hour) {
  return Padded(hour.year, 4) + "/" + Padded(hour.month, 2) + "/" + Padded(hour.day, 2) + " " + Padded(hour.hour, 2) +
         ":00";
}

std::optional<MonthHour> ParseMonthHour(std::string_view text) {
  // "yyyy/mm/dd hh:00"
  if (text.size() != 16 || text[4] != '/' || text[7] != '/' || text[10] != ' ' || text.substr(13) != ":00")
    return std::nullopt;
  const std::optional<int32_t> year = Digits(text.substr(0, 4), 4);
  const std::optional<int32_t> month = Digits(text.substr(5, 2), 2);
  const std::optional<int32_t> day = Digits(text.substr(8, 2), 2);
  const std::optional<int32_t> hour = Digits(text.substr(11, 2), 2);
  if (!year || !month || !day || !hour) return std::nullopt;
  if (*year < 1970 || *year > 2037 || *month < 1 || *month > 12) return std::nullopt;
  if (*day < 1 || *day > GregorianMonthDays(*year, *month) || *hour < 1 || *hour > 24) return std::nullopt;
  return MonthHour{*year, *month, *day, *hour};
}

}  // namespace orvane
