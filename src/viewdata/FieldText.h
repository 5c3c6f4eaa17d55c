#pragma once
// Checks and small conversions of the field texts of the data files. The
// date check is the program's one IsValidDateText (app/LocalTime.h).
#include <string>
#include <string_view>

#include "app/LocalTime.h"

namespace orvane {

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
