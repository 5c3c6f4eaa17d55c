/*
 * Works out the days around a reference date and the seasons of history behind them. A 13×32
 * lookup table maps a file line's month and day back to its window offset. filesOfSeason names the
 * month files each season needs.
 */
#include "forecast/DayWindow.h"

namespace orvane {

std::array<int, 13> ForecastMonthLengths(int year) {
  std::array<int, 13> lengths{0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // For example 2024 gives February 29 days.
  if (year % 4 == 0) lengths[2] = 29;
  return lengths;
}

// The month is stepped at most once, so the offset must stay within a month length. Example: 3
// January with offset -5 gives d = -2, then December and -2 + 31 = 29 December.
MonthDay ShiftDay(int month, int day, int offset, const std::array<int, 13>& lengths) {
  int m = month;
  int d = day + offset;
  if (d > lengths[static_cast<std::size_t>(m)]) {
    d -= lengths[static_cast<std::size_t>(m)];
    m = m == 12 ? 1 : m + 1;
  }
  if (d <= 0) {
    m = m == 1 ? 12 : m - 1;
    d += lengths[static_cast<std::size_t>(m)];
  }
  return {m, d};
}

DayWindow::DayWindow(int year, int month, int day, int halfWidth)
    : halfWidth_(halfWidth), seasons_(year - 1998), newYear_(false) {
  const std::array<int, 13> lengths = ForecastMonthLengths(year);
  for (int k = -halfWidth; k <= halfWidth; ++k) {
    MonthDay md = ShiftDay(month, day, k, lengths);
    days_.push_back(md);
    // Stores k + halfWidth + 1 so that 0 can mean "not in the window". With halfWidth 7, k = -7 is
    // stored as 1 and k = 7 as 15.
    lookup_[static_cast<std::size_t>(md.month)][static_cast<std::size_t>(md.day)] =
        static_cast<signed char>(k + halfWidth + 1);
  }
  // Example: 28 December ±7 runs from 21 December to 4 January; the last month (1) is below the
  // first (12), so the window spans New Year.
  newYear_ = this->day(halfWidth).month < this->day(-halfWidth).month;
  // Season N holds the reference date: a reference in January belongs to
  // the season whose December lies in the year before.
  if (newYear_ && month != 12) --seasons_;
}

bool DayWindow::offsetOf(int month, int day, int& k) const {
  if (month < 1 || month > 12 || day < 1 || day > 31) return false;
  const int v = lookup_[static_cast<std::size_t>(month)][static_cast<std::size_t>(day)];
  if (v == 0) return false;
  k = v - 1 - halfWidth_;
  return true;
}

std::vector<FileMonth> DayWindow::filesOfSeason(int j) const {
  const int first = day(-halfWidth_).month;
  const int last = day(halfWidth_).month;
  // Season j reads December of 1998+j and January of 1999+j, so j = 1 gives December 1999 and
  // January 2000. Otherwise a window that crosses a month end reads both months of one year, and
  // any other window reads a single file.
  if (newYear_) return {{1998 + j, 12}, {1999 + j, 1}};
  if (first < last) return {{1998 + j, first}, {1998 + j, last}};
  return {{1998 + j, first}};
}

}  // namespace orvane
