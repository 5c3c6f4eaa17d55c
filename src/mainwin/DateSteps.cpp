/*
 * Steps a local date-time serial by a button caption. Day steps add or subtract one directly. The
 * other steps turn the day part into a calendar date, move it, turn it back with SerialOf and add
 * the time of day again.
 */
#include "mainwin/DateSteps.h"

#include <algorithm>
#include <cmath>

#include "platform/CivilCalendar.h"
#include "viewdata/Calendar.h"

namespace orvane {

namespace {

// Days from 1899-12-30 to 1970-01-01.
constexpr double kSerialOf1970 = 25569;

double SerialOf(int y, int m, int d) { return kSerialOf1970 + static_cast<double>(platform::DaysFromCivil(y, m, d)); }

struct Ymd {
  int y, m, d;
};

// A month later or earlier (months may be any number), the day clamped to
// the last day of the month reached.
Ymd AddMonths(Ymd date, int months) {
  // Months are counted from year zero, so one division gives both year and month: 2024-01-31 plus
  // 1 gives 2024-02-29, with the 31 clamped by DaysInMonth.
  int index = date.y * 12 + (date.m - 1) + months;
  Ymd out{index / 12, index % 12 + 1, date.d};
  out.d = std::min(out.d, DaysInMonth(out.m, out.y));
  return out;
}

// Goes to the start of the period before the one holding the day: 5 March gives 21 February, 15
// March gives 1 March and 25 March gives 11 March.
Ymd PreviousTenDays(Ymd t) {
  if (t.d <= 10) {
    Ymd prev = AddMonths({t.y, t.m, 1}, -1);
    return {prev.y, prev.m, 21};
  }
  return {t.y, t.m, t.d <= 20 ? 1 : 11};
}

Ymd NextTenDays(Ymd t) {
  if (t.d <= 10) return {t.y, t.m, 11};
  if (t.d <= 20) return {t.y, t.m, 21};
  return AddMonths({t.y, t.m, 1}, 1);
}

}  // namespace

std::optional<double> SteppedDate(double date, const std::string& caption) {
  const double day = std::floor(date);
  const double timeOfDay = date - day;
  const CivilDate c = CivilDateFromSerial(day);
  const Ymd t{c.year, c.month, c.day};
  Ymd r;
  if (caption == "前日") return date - 1;
  if (caption == "翌日") return date + 1;
  if (caption == "前月") {
    r = AddMonths(t, -1);
  } else if (caption == "翌月") {
    r = AddMonths(t, 1);
  } else if (caption == "前年") {
    r = AddMonths(t, -12);
  } else if (caption == "翌年") {
    r = AddMonths(t, 12);
  } else if (caption == "前旬") {
    r = PreviousTenDays(t);
  } else if (caption == "翌旬") {
    r = NextTenDays(t);
  } else {
    return std::nullopt;
  }
  return SerialOf(r.y, r.m, r.d) + timeOfDay;
}

double DatePickerMinimum() { return SerialOf(1970, 1, 1); }
double DatePickerMaximum() { return SerialOf(2037, 12, 31); }

bool InDatePickerRange(double date) {
  const double day = std::floor(date);
  // Only the day part is compared, so any time on 2037-12-31 is in range.
  return day >= DatePickerMinimum() && day <= DatePickerMaximum();
}

}  // namespace orvane
