#pragma once
// Calendar arithmetic on local date-times: days since 1899-12-30 00:00,
// the fraction being the time of day (1970-01-01 00:00 is 25569).
#include <cstdint>

namespace orvane {

struct CivilDateTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// Days since 1899-12-30 of a calendar date (proleptic Gregorian).
int64_t DayNumberOf(int year, int month, int day);

// Local date-time of a calendar date and time of day.
double MakeLocalDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

// Parts of a local date-time, rounded to the nearest second.
CivilDateTime SplitLocalDate(double date);

// Day number (days since 1899-12-30) of the date part, after rounding to the
// nearest second.
int64_t DayNumberOfDate(double date);

// 31, 30, 29 or 28 with the Gregorian leap rule.
int DaysInMonth(int year, int month);

}  // namespace orvane
