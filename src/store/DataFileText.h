#pragma once
// Texts of the day and month files: the midnight rule, date and time texts,
// their validation, numbers and file names. Shared by the readers, the
// writers and the merges.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/StoreTypes.h"

namespace orvane {

// Splits a local date-time. A time of 00:00 (seconds not looked at) becomes
// hour 24 of the previous day: the record belongs to the day it ends.
DateTimeParts DateToParts(double date);

// "yy/mm/dd" and "hh:mm" (hour 24 stays 24).
std::string PartsToDateText(const DateTimeParts& parts);
std::string PartsToTimeText(const DateTimeParts& parts);

// "yy/mm/dd hh:mm[:ss]", a date alone or a time alone, to a local date-time.
// A two-digit year of 70 or more is 19yy, otherwise 20yy; "24:00" is 00:00 of
// the next day. Nothing for a text that is no date or time.
std::optional<double> TextToDate(std::string text);

// hour * 3600 + minute * 60 + second of a date-time.
int32_t DateToSecondsOfDay(double date);
// Time-of-day parts (date parts 0) of a count of seconds, hour taken mod 24.
DateTimeParts SecondsToTimeParts(int32_t seconds);

// "y/m/d" with digits only and a real calendar day; a two-digit year is
// tested as written (00 counts as a leap year).
bool IsValidDateText(std::string_view text);
// Every character a decimal digit; the empty text gives true.
bool IsDigitsOnly(std::string_view text);
// "h:mm" or "h:mm:ss" within a day; "24:00" and "24:00:00" (midnight at the
// end of a day) are accepted as well.
bool IsValidTimeText(std::string_view text);
// An optional sign, digits and an optional fraction ("12", "-3.5", ".5").
bool IsValidNumberText(std::string_view text);
// The value of the longest leading decimal number (leading blanks skipped);
// 0 when the text does not begin with one.
double LeadingNumber(std::string_view text);

// A value in the pattern "0.0" (decimals 1) or "0.00" (decimals 2): halves
// away from zero at the shown digit, no "-" on a value that rounds to zero.
std::string FormatFixed(double value, int decimals);

// Full paths, `folder` ending with the path separator.
std::string DayFileName(const std::string& folder, int groupNo, int id, double date);
std::string MonthFileName(const std::string& folder, int groupNo, int id, double date);
std::string YearFileName(const std::string& folder, int groupNo, int id, int year);

// The file's name without its folder, as the busy message shows it.
std::string FileTitle(const std::string& path);

}  // namespace orvane
