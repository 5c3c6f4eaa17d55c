/*
 * Turns a date typed into the picker into a local date, or gives a refusal message. The text is
 * trimmed and split into year, month and day. The day is checked against the month's length, and
 * the date against the picker's range.
 */
#include "mainwin/TypedDate.h"

#include <cstdlib>

#include "app/LocalTime.h"
#include "mainwin/DateSteps.h"

namespace orvane {

namespace {

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

struct Ymd {
  int year, month, day;
};

// Year, month and day as typed: "yyyy/M/d" or "yyyyMMdd".
std::optional<Ymd> Fields(const std::string& s) {
  // Eight digits are read as yyyyMMdd, so "20060720" gives 2006, 7, 20. Otherwise the text needs
  // exactly two slashes, a four-digit year, and a one- or two-digit month and day.
  if (s.size() == 8 && AllDigits(s)) {
    return Ymd{std::atoi(s.substr(0, 4).c_str()), std::atoi(s.substr(4, 2).c_str()), std::atoi(s.substr(6, 2).c_str())};
  }
  const size_t a = s.find('/');
  const size_t b = a == std::string::npos ? a : s.find('/', a + 1);
  if (b == std::string::npos || s.find('/', b + 1) != std::string::npos) return std::nullopt;
  const std::string y = s.substr(0, a), m = s.substr(a + 1, b - a - 1), d = s.substr(b + 1);
  if (y.size() != 4 || m.size() > 2 || d.size() > 2 || !AllDigits(y) || !AllDigits(m) || !AllDigits(d))
    return std::nullopt;
  return Ymd{std::atoi(y.c_str()), std::atoi(m.c_str()), std::atoi(d.c_str())};
}

}  // namespace

std::optional<double> TypedPickerDate(const std::string& text) {
  const std::optional<Ymd> f = Fields(Trimmed(text));
  // The day is checked against GregorianMonthDays, so "2006/2/30" is refused here, before any date
  // is made.
  if (!f || f->day < 1 || f->day > GregorianMonthDays(f->year, f->month)) return std::nullopt;
  const double date = MakeLocalDate(f->year, f->month, f->day);
  // A real date outside the picker's range is refused as well.
  if (!InDatePickerRange(date)) return std::nullopt;
  return date;
}

std::string RefusedDateText(const std::string& typed) {
  return "「" + typed + "」は日付として使えません。\r\n" +
         "1970/01/01から2037/12/31までの日付を年/月/日で入力してください。";
}

}  // namespace orvane
