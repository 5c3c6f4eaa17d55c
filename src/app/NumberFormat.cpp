#include "app/NumberFormat.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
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

bool IsGeneral(std::string_view format) { return format.empty() || format == "General Number"; }

std::string General(double value) {
  if (std::isnan(value)) return "NaN";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s(buf);
  if (s == "-0") s = "0";
  return s;
}

// ---- the direct way: the value as a whole number of its last shown digit ----

using u128 = unsigned __int128;

constexpr std::array<uint64_t, 20> kPow10 = [] {
  std::array<uint64_t, 20> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

constexpr std::array<u128, 24> kPow10Wide = [] {
  std::array<u128, 24> p{};
  p[0] = 1;
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

// Decimals written the direct way; more go the way of the digit strings.
constexpr int kDirectDecimals = 6;
constexpr uint64_t kDigits15High = 1000000000000000ULL;  // 10^15

// n / 10^cut, halves away from zero: the digits below the last shown one
// cut off.
uint64_t CutDigits(uint64_t n, int cut) {
  if (cut <= 0) return n * kPow10[static_cast<size_t>(-cut)];
  if (cut >= 20) return 0;  // n < 10^20: even its first digit is below half a unit
  const uint64_t unit = kPow10[static_cast<size_t>(cut)];
  const uint64_t whole = n / unit;
  return n % unit >= unit / 2 ? whole + 1 : whole;
}

// |value| (finite, below 1e12) rounded to its first 15 significant digits
// (to the nearest, a tie to the even digit, as to_chars writes them), then
// at `decimals`: the count of 10^-decimals it shows.
uint64_t DoubleUnits(double magnitude, int decimals) {
  if (magnitude < 1e-7) return 0;  // its 15 digits are all below the sixth decimal's half
  int binaryExponent = 0;
  const double fraction = std::frexp(magnitude, &binaryExponent);  // magnitude = fraction * 2^binaryExponent
  const uint64_t mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - binaryExponent;  // magnitude = mantissa / 2^shift, shift > 0 below 2^53
  // 10^power * magnitude is to have 15 digits before its point. The
  // magnitude lies in [2^(e-1), 2^e), so its decimal exponent is the
  // estimate below or one more.
  int power = 14 - static_cast<int>(std::floor((binaryExponent - 1) * 0.30102999566398120));
  u128 scaled = static_cast<u128>(mantissa) * kPow10Wide[static_cast<size_t>(power)];
  if ((scaled >> shift) >= kDigits15High) {
    --power;
    scaled = static_cast<u128>(mantissa) * kPow10Wide[static_cast<size_t>(power)];
  }
  const u128 one = static_cast<u128>(1) << shift;
  uint64_t digits = static_cast<uint64_t>(scaled >> shift);
  const u128 rest = scaled & (one - 1);
  const u128 half = one >> 1;
  if (rest > half || (rest == half && (digits & 1) != 0)) ++digits;
  // digits x 10^-power: cut at the last decimal shown.
  return CutDigits(digits, power - decimals);
}

// Writes [-]integer[.fraction] of `units` x 10^-decimals.
std::string WriteUnits(bool negative, uint64_t units, int decimals, int minIntegerDigits) {
  char buf[64];
  char* end = buf + sizeof buf;
  char* p = end;
  for (int i = 0; i < decimals; ++i) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
  }
  if (decimals > 0) *--p = '.';
  int integerDigits = 0;
  while (units != 0 || integerDigits < minIntegerDigits) {
    *--p = static_cast<char>('0' + units % 10);
    units /= 10;
    ++integerDigits;
  }
  if (negative) *--p = '-';
  return std::string(p, end);
}

// A single-precision value's shortest digits "d[.ddd]e[+-]xx" as a whole
// number: the value is digits x 10^-power.
struct ShortestDigits {
  uint64_t digits = 0;
  int power = 0;
};

ShortestDigits ReadShortest(std::string_view text) {
  ShortestDigits s;
  int count = 0;
  size_t i = 0;
  for (; i < text.size() && text[i] != 'e'; ++i) {
    if (text[i] == '.') continue;
    s.digits = s.digits * 10 + static_cast<uint64_t>(text[i] - '0');
    ++count;
  }
  int exponent = 0;
  if (i + 1 < text.size()) {
    std::string_view e = text.substr(i + 1);
    if (e.front() == '+') e.remove_prefix(1);
    std::from_chars(e.data(), e.data() + e.size(), exponent);
  }
  s.power = count - 1 - exponent;
  return s;
}

// ---- the way of the digit strings: any value, any number of decimals ----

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

std::string WriteDouble(double value, const Pattern& p) {
  const bool negative = std::signbit(value) && value != 0.0;
  const double magnitude = std::fabs(value);
  if (magnitude < 1e12 && p.decimals <= kDirectDecimals)
    return WriteUnits(negative, DoubleUnits(magnitude, p.decimals), p.decimals, p.minIntegerDigits);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);  // 15 digits
  Decimal d = FromScientific(ec == std::errc() ? std::string_view(buf, static_cast<size_t>(end - buf)) : "0e0");
  d.negative = negative;
  return Write(d, p);
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
  if (IsGeneral(format) || !std::isfinite(value)) return General(value);
  return WriteDouble(value, ParsePattern(format));
}

std::string FormatDecimals(double value, int decimals) {
  if (!std::isfinite(value)) return General(value);
  return WriteDouble(value, {1, decimals < 0 ? 0 : decimals});
}

std::string FormatSingle(float value, std::string_view format) {
  if (IsGeneral(format) || !std::isfinite(value)) return General(value);
  const Pattern p = ParsePattern(format);
  const bool negative = std::signbit(value) && value != 0.0f;
  const float magnitude = std::fabs(value);
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific);
  const std::string_view text = ec == std::errc() ? std::string_view(buf, static_cast<size_t>(end - buf)) : "0e0";
  if (magnitude < 1e12f && p.decimals <= kDirectDecimals) {
    // The shortest digits, at most nine, as a whole number D: D x 10^-power.
    const ShortestDigits s = ReadShortest(text);
    return WriteUnits(negative, CutDigits(s.digits, s.power - p.decimals), p.decimals, p.minIntegerDigits);
  }
  Decimal d = FromScientific(text);
  d.negative = negative;
  return Write(d, p);
}

}  // namespace orvane
