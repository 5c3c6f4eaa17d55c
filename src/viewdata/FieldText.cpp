/*
 * Checks and converts short field texts by scanning characters directly: time-of-day and number
 * checks, a lenient leading-integer parse, a locale-independent float conversion that gives -999
 * on failure, and removal of characters. The digit helpers are shared by these routines and cap
 * values at 1000000000, so long digit runs cannot overflow.
 */
#include "viewdata/FieldText.h"

#include <cctype>
#include <charconv>

namespace orvane {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// Value of a run of digits, saturating so that long runs stay harmless.
long DigitsValue(std::string_view s) {
  long v = 0;
  for (char c : s) {
    v = v * 10 + (c - '0');
    if (v > 1000000000L) return 1000000000L;
  }
  return v;
}

}  // namespace

bool IsTimeOfDayText(std::string_view text) {
  const size_t a = text.find(':');
  if (a == std::string_view::npos) return false;
  const size_t b = text.find(':', a + 1);
  const std::string_view h = text.substr(0, a);
  // With no second colon, npos as the length takes the rest of the text as minutes; "7:05:30"
  // gives h "7", m "05" and s "30".
  const std::string_view m = text.substr(a + 1, b == std::string_view::npos ? b : b - a - 1);
  const std::string_view s = b == std::string_view::npos ? std::string_view() : text.substr(b + 1);
  auto part = [](std::string_view p, long limit) { return AllDigits(p) && p.size() <= 2 && DigitsValue(p) <= limit; };
  if (!part(h, 23) || !part(m, 59)) return false;
  // Seconds are checked only when a second colon exists; "7:05:" fails because its empty seconds
  // are not all digits.
  return b == std::string_view::npos || part(s, 59);
}

bool IsNumberText(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  // A sign or a dot alone, such as "-" or ".", has no digits and is rejected before any exponent
  // is read.
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  return i == text.size();
}

int LeadingInteger(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  // Only one sign is taken; "--5" gives 0 because the second '-' is not a digit, so the digit run
  // is empty.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  size_t start = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const long v = DigitsValue(text.substr(start, i - start));
  // The value is capped at 1000000000, which fits in int, so the cast cannot overflow in either
  // sign.
  return static_cast<int>(negative ? -v : v);
}

float NumberValue(std::string_view text) {
  if (!IsNumberText(text)) return -999.0f;
  // from_chars does not accept a leading '+', so it is dropped here; IsNumberText has already
  // required digits, so text is not empty.
  if (text.front() == '+') text.remove_prefix(1);
  float value = 0.0f;
  // from_chars ignores the C locale, so "." is always the decimal point.
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // A value beyond float range, such as "1e40", also gives -999.
  if (result.ec == std::errc::result_out_of_range) return -999.0f;
  return value;
}

std::string RemoveChars(std::string_view text, std::string_view chars) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (chars.find(c) == std::string_view::npos) out += c;
  }
  return out;
}

void RemoveCharsInto(std::string_view text, std::string_view chars, std::string& out) {
  out.clear();
  for (char c : text) {
    if (chars.find(c) == std::string_view::npos) out += c;
  }
}

bool IsMissingMarker(std::string_view text) { return text.empty() || text == "X" || text == "x"; }

}  // namespace orvane
