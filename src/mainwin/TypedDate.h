#pragma once
// A whole date typed or pasted into the date picker: "2025/05/06" (month
// and day of one or two digits) or "20250506". It is taken only when it is
// a date of the calendar within the picker's range; anything else is
// refused with RefusedDateText, never read as some other date.
#include <optional>
#include <string>

namespace orvane {

// The local date (days since 1899-12-30) that `text` names; blanks around
// it are ignored.
std::optional<double> TypedPickerDate(const std::string& text);

// The refusal of a typed date ("入力値エラー").
std::string RefusedDateText(const std::string& typed);

// The longest text the picker collects while a whole date is typed.
inline constexpr size_t kTypedDateLongest = 10;

}  // namespace orvane
