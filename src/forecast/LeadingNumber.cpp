/*
 * Scans an optional sign, digits, an optional fraction and an optional exponent by hand to find
 * where the number ends. It then converts only that span with std::from_chars and applies the sign
 * itself.
 */
#include "forecast/LeadingNumber.h"

#include <charconv>
#include <cstddef>
#include <string>

namespace orvane {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

}  // namespace

std::optional<double> LeadingNumber(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const size_t start = i;
  size_t end = SkipDigits(text, i);
  size_t digits = end - start;
  // The point belongs to the number only with digits around it: "5." and ".5" each count one
  // digit, while "." alone counts none and yields no value.
  if (end < text.size() && text[end] == '.') {
    const size_t fracEnd = SkipDigits(text, end + 1);
    digits += fracEnd - (end + 1);
    end = fracEnd;
  }
  if (digits == 0) return std::nullopt;
  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    size_t e = end + 1;
    if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
    const size_t expEnd = SkipDigits(text, e);
    // An 'e' without exponent digits, as in "1e" or "2e+", is left out, so "1e" gives 1.
    if (expEnd > e) end = expEnd;
  }
  std::string_view body = text.substr(start, end - start);
  double value = 0.0;
  auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
  // A value too large for a double gives no value at all, not infinity.
  if (ec == std::errc::result_out_of_range) return std::nullopt;
  if (ec != std::errc() || ptr != body.data() + body.size()) {
    // from_chars wants a digit before the point (".5"); give it one.
    std::string padded = "0" + std::string(body);
    auto r = std::from_chars(padded.data(), padded.data() + padded.size(), value);
    if (r.ec != std::errc()) return std::nullopt;
  }
  // The body excludes the sign, so the sign is applied after conversion: "-2.5" gives -2.5.
  return negative ? -value : value;
}

}  // namespace orvane
