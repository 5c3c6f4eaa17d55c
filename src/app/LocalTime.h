#pragma once
// Time of the station network, in one place.
//
// A local date-time is a double: days since 1899-12-30 00:00 local time, the
// fraction being the time of day (1970-01-01 00:00 is 25569). The radio link
// counts seconds since 1970-01-01 00:00 UTC in 32 bits; the two meet through
// the time-zone bias read once at start-up. The data files write dates as
// "yy/mm/dd" and times as "hh:mm", and a record at 00:00 ends the day before:
// it is that day's "24:00" record (DateToParts, RecordDay).
//
// Calendars: the real (Gregorian) calendar lives here. The year file and its
// views count every fourth year as a leap year; that rule stays with them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// ---- Bias and link time ------------------------------------------------

// Minutes such that UTC = local time + bias (Japan: -540), without any
// daylight-saving part. Holds the system zone's bias from program start;
// start-up fixes it once with ReadTimeZoneBias(); tests assign it directly.
extern int16_t TimeZoneBias;

// Sets TimeZoneBias from platform::CurrentClock().
void ReadTimeZoneBias();

// Local date-time -> link time, using TimeZoneBias. Seconds are rounded half
// to even. A date beyond the 32-bit range is clamped to the nearest end.
int32_t DateToUnixTime(double date);
// Link time -> local date-time, using TimeZoneBias.
double UnixTimeToDate(int32_t t);

// ---- Calendar -----------------------------------------------------------

struct CivilDateTime {
  int Year = 0;
  int Month = 0;
  int Day = 0;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// Divisible by 4 and not by 100, or by 400.
bool IsGregorianLeapYear(int64_t year);
// 31, 30, 29 or 28 in the Gregorian calendar; 0 for a month outside 1..12.
int GregorianMonthDays(int64_t year, int month);

// Days since 1899-12-30 of a calendar date (proleptic Gregorian).
int64_t DayNumberOf(int year, int month, int day);
// Local date-time of a calendar date and time of day.
double MakeLocalDate(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
// Parts of a local date-time, rounded to the nearest second.
CivilDateTime SplitLocalDate(double date);
// Day number of the date part, after rounding to the nearest second.
int64_t DayNumberOfDate(double date);
// hour * 3600 + minute * 60 + second of a local date-time.
int32_t DateToSecondsOfDay(double date);

// ---- The end of an interval ------------------------------------------------

// A date-time split into its parts. Hour is 24 for a record at midnight,
// which then carries the date of the day it ends (see DateToParts).
struct DateTimeParts {
  int32_t Year = 0;  // four digits
  int32_t Month = 0;
  int32_t Day = 0;
  int32_t Hour = 0;
  int32_t Minute = 0;
  int32_t Second = 0;

  bool operator==(const DateTimeParts&) const = default;
};

// Splits a local date-time. A time of 00:00 (seconds not looked at) becomes
// hour 24 of the previous day: a record belongs to the day it ends.
DateTimeParts DateToParts(double date);

// 00:00 of the day a record stamped `date` belongs to: the day before for a
// record at 00:00 (its "24:00" record), else its own day.
double RecordDay(double date);

// Time-of-day parts (date parts 0) of a count of seconds, hour taken mod 24.
DateTimeParts SecondsToTimeParts(int32_t seconds);

// ---- Date and time texts of the data files ---------------------------------

// "yy/mm/dd" and "hh:mm" (hour 24 stays 24).
std::string PartsToDateText(const DateTimeParts& parts);
std::string PartsToTimeText(const DateTimeParts& parts);

// "yy/mm/dd hh:mm[:ss]", a date alone or a time alone, to a local date-time.
// A two-digit year of 70 or more is 19yy, otherwise 20yy; "24:00" is 00:00
// of the next day. Nothing for a text that is no date or time.
std::optional<double> TextToDate(std::string text);

// "y/m/d": exactly two "/", non-empty digit runs around them, month 1..12
// and a day of that month. The year is tested as written (a two-digit year
// 00 counts as a leap year, 08 as the year 8).
bool IsValidDateText(std::string_view text);
// Every character a decimal digit; the empty text gives true.
bool IsDigitsOnly(std::string_view text);
// "h:mm" or "h:mm:ss" within a day; "24:00" and "24:00:00" (midnight at the
// end of a day) are accepted as well.
bool IsValidTimeText(std::string_view text);

// ---- Date-time texts of the settings file ----------------------------------

// "yyyy/mm/dd hh:nn:ss", rounded to the nearest second.
std::string FormatLocalDateTime(double date);

// Reads "y/m/d h:n:s", "y/m/d h:n", "y/m/d" or a time alone ("h:n:s" or
// "h:n", which names that time on 1899-12-30). Blanks around the text and
// between the parts are allowed. nullopt when the text names no valid date.
std::optional<double> ParseLocalDateTime(const std::string& text);

}  // namespace orvane
