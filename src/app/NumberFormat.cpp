#include "app/NumberFormat.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace orvane {
namespace {

struct Pattern {
  int minIntegerDigits = 0;
  int decimals = 0;
};

Pattern ParsePattern(std::string_view format) {
  if (format == "Fixed") return {1, 2};
  Pattern p;
  bool afterPoint = false;
  for (char ch : format) {
    if (ch == '.') {
      afterPoint = true;
    } else if (ch == '0' || ch == '#') {
      if (afterPoint) {
        ++p.decimals;  // "0.#" still writes its decimal: no format leaves it out
      } else if (ch == '0') {
        ++p.minIntegerDigits;
      }
    }
  }
  return p;
}

std::string General(double value) {
  if (std::isnan(value)) return "NaN";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s(buf);
  if (s == "-0") s = "0";
  return s;
}

// A finite value as decimal digits: |value| = d0.d1d2... x 10^exponent.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

// Splits scientific text "[-]d.ddde[+-]xx" (or "de[+-]xx").
Decimal FromScientific(std::string_view text) {
  Decimal d;
  if (!text.empty() && text.front() == '-') {
    d.negative = true;
    text.remove_prefix(1);
  }
  const size_t e = text.find_first_of("eE");
  for (char ch : text.substr(0, e))
    if (ch != '.') d.digits += ch;
  if (e != std::string_view::npos) {
    std::string_view exponent = text.substr(e + 1);
    if (!exponent.empty() && exponent.front() == '+') exponent.remove_prefix(1);
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), d.exponent);
  }
  return d;
}

// Adds one to a string of decimal digits.
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(0, "1");
}

std::string Write(const Decimal& d, const Pattern& p) {
  const size_t decimals = static_cast<size_t>(p.decimals);
  // The digits of the integer part, then exactly `decimals` fraction digits.
  const int intLength = d.exponent >= 0 ? d.exponent + 1 : 0;
  auto digitOfPower = [&](int power) -> char {  // the digit standing for 10^power
    const long index = static_cast<long>(d.exponent) - power;
    return index >= 0 && index < static_cast<long>(d.digits.size()) ? d.digits[static_cast<size_t>(index)] : '0';
  };
  std::string shown(static_cast<size_t>(intLength) + decimals, '0');
  for (size_t i = 0; i < shown.size(); ++i) shown[i] = digitOfPower(intLength - 1 - static_cast<int>(i));
  if (digitOfPower(-p.decimals - 1) >= '5') IncrementDigits(shown);

  const size_t integerDigits = shown.size() - decimals;
  const size_t minInteger = static_cast<size_t>(p.minIntegerDigits);
  size_t skip = 0;
  while (skip < integerDigits && integerDigits - skip > minInteger && shown[skip] == '0') ++skip;

  std::string out;
  out.reserve(shown.size() + minInteger + 2);
  if (d.negative) out += '-';
  if (integerDigits - skip < minInteger) out.append(minInteger - (integerDigits - skip), '0');
  out.append(shown, skip, integerDigits - skip);
  if (decimals > 0) {
    out += '.';
    out.append(shown, integerDigits, decimals);
  }
  return out;
}

bool IsGeneral(std::string_view format) { return format.empty() || format == "General Number"; }

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
  if (IsGeneral(format) || !std::isfinite(value)) return General(value);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);  // 15 digits
  Decimal d = FromScientific(ec == std::errc() ? std::string_view(buf, static_cast<size_t>(end - buf)) : "0e0");
  d.negative = std::signbit(value) && value != 0.0;
  return Write(d, ParsePattern(format));
}

std::string FormatSingle(float value, std::string_view format) {
  if (IsGeneral(format) || !std::isfinite(value)) return General(value);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  Decimal d = FromScientific(ec == std::errc() ? std::string_view(buf, static_cast<size_t>(end - buf)) : "0e0");
  d.negative = std::signbit(value) && value != 0.0f;
  return Write(d, ParsePattern(format));
}

}  // namespace orvane
