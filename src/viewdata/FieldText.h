#pragma once
// Checks and small conversions of the field texts of the data files.
#include <string>
#include <string_view>

namespace orvane {

// A date yy/mm/dd (or with shorter or longer digit runs): exactly two "/",
// digit runs around them, month 1..12 and a day within the month, with
// February 29 in years divisible by 4 but not by 100, or by 400 (the year
// taken as written, so 08 is 8).
bool IsValidDateText(std::string_view text);

// A time of day h:mm or h:mm:ss (hour 0..23, one or two digits; minutes
// and seconds 0..59, one or two digits).
bool IsTimeOfDayText(std::string_view text);

// A decimal number: optional sign, digits with an optional fraction (or a
// fraction alone), optional exponent.
bool IsNumberText(std::string_view text);

// Whole-number value of the leading number of a text (as the data files'
// readers do): "07" gives 7, " 9x" gives 9, "" and "abc" give 0.
int LeadingInteger(std::string_view text);

// The value of a number text (IsNumberText), -999 when it is not one.
float NumberValue(std::string_view text);

// The text without any of the characters in `chars`.
std::string RemoveChars(std::string_view text, std::string_view chars);

// The same into `out` (whose storage is reused).
void RemoveCharsInto(std::string_view text, std::string_view chars, std::string& out);

// "X", "x" or empty: a value the writer marked missing.
bool IsMissingMarker(std::string_view text);

}  // namespace orvane
