#pragma once
// Calendar helpers of the views. Leap years here are every year divisible
// by 4 (the data files and their views use no century rule).
#include <cstdint>

namespace orvane {

struct CivilDate {
  int year = 0;   // four digits
  int month = 0;  // 1..12
  int day = 0;    // 1..31
  bool operator==(const CivilDate&) const = default;
};

// 12 for 1, otherwise month - 1.
int PreviousMonth(int month);
// Day of month of the date one day before (year, month, day); a day of 0
// or less counts back into the previous month (day 0 of March is the last
// of February).
int DayOfPreviousDate(int year, int month, int day);
// Days of `month` (0..12) in `year`: 0 for month 0 and for any month
// outside 1..12; February has 29 days when the year is divisible by 4.
int DaysInMonth(int month, int year);
// 0-based day of the year: the days of the months before plus day - 1.
int DayOfYearIndex(const CivilDate& date);

// Date part of a local date-time (days since 1899-12-30 00:00), in the
// proleptic Gregorian calendar.
CivilDate CivilDateFromSerial(double date);
// The calendar date `days` days after `date` (negative: before).
CivilDate AddDays(const CivilDate& date, int days);

}  // namespace orvane
