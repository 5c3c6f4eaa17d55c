#include "server/ChosenHour.h"

#include "app/LocalTime.h"

namespace orvane {

namespace {

std::optional<int> WholeNumber(std::string_view s) {
  if (s.empty() || s.size() > 9) return std::nullopt;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return v;
}

}  // namespace

std::optional<double> ChosenHourEnd(std::string_view year, std::string_view month, std::string_view day,
                                    std::string_view time) {
  const auto y = WholeNumber(year), m = WholeNumber(month), d = WholeNumber(day);
  if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > GregorianMonthDays(*y, *m)) return std::nullopt;
  const double date = MakeLocalDate(*y, *m, *d);
  if (time == "24:00") return date + 1.0;
  const auto hour = time.size() >= 2 ? WholeNumber(time.substr(0, 2)) : std::nullopt;
  if (!hour) return std::nullopt;
  return date + *hour / 24.0;
}

}  // namespace orvane
