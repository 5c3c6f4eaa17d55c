/*
 * Converts between settings-file text and field values. Numbers are found by a scanner of its own
 * (NumberLength), and only the span it accepts is handed to strtod. WholeNumber requires the whole
 * text to be a number, while LeadingNumber takes only a prefix. The integer readers round half to
 * even and check the range. If the text fails they try the default text, and if that fails too the
 * field gets 0. Float rendering and the comma-separated route lists are handled here too.
 */
#include "app/SettingsText.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

namespace orvane {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the decimal number starting at `i` (sign, digits, fraction,
// exponent), or 0 when there is none.
size_t NumberLength(const std::string& s, size_t i) {
  // For example, "-1.5e3x" gives 6, "." gives 0, and "5e" gives 1, because an exponent without
  // digits is left out.
  size_t j = i;
  if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
  size_t digits = 0;
  while (j < s.size() && IsDigit(s[j])) ++j, ++digits;
  if (j < s.size() && s[j] == '.') {
    ++j;
    while (j < s.size() && IsDigit(s[j])) ++j, ++digits;
  }
  // Digits on either side of the point count, so both ".5" and "5." are numbers.
  if (digits == 0) return 0;
  if (j < s.size() && (s[j] == 'e' || s[j] == 'E')) {
    size_t k = j + 1;
    if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
    if (k < s.size() && IsDigit(s[k])) {
      while (k < s.size() && IsDigit(s[k])) ++k;
      j = k;
    }
  }
  return j - i;
}

// Cutting the span first stops strtod from reading more than the scanner accepted. For example,
// "0x1A" scans as "0" and reads 0, not 26.
double ToDouble(const std::string& s, size_t i, size_t len) { return std::strtod(s.substr(i, len).c_str(), nullptr); }

// Rounds half to even into [lo, hi], or nullopt when outside.
std::optional<int64_t> RoundInto(std::optional<double> v, int64_t lo, int64_t hi) {
  if (!v || !std::isfinite(*v)) return std::nullopt;
  // nearbyint follows the current rounding mode, which is round-half-to-even by default: 2.5 gives
  // 2 and 3.5 gives 4.
  const double r = std::nearbyint(*v);
  if (r < static_cast<double>(lo) || r > static_cast<double>(hi)) return std::nullopt;
  return static_cast<int64_t>(r);
}

// The default texts are all valid; should one not be, the field gets 0.
template <typename T>
T Checked(std::optional<int64_t> value, std::optional<int64_t> fallback) {
  return static_cast<T>(value ? *value : fallback.value_or(0));
}

std::optional<int64_t> Whole(const std::string& text, int64_t lo, int64_t hi) {
  return RoundInto(WholeNumber(text), lo, hi);
}

std::optional<int64_t> Leading(const std::string& text, int64_t lo, int64_t hi) {
  return RoundInto(LeadingNumber(text), lo, hi);
}

std::optional<int16_t> Truth(const std::string& text) {
  // A number is tried first, so "2" gives -1. Otherwise blanks are dropped anywhere and case is
  // ignored, so " T rUE" reads as true.
  if (auto n = WholeNumber(text)) return static_cast<int16_t>(*n != 0 ? -1 : 0);
  std::string word;
  for (char c : text)
    if (!IsBlank(c)) word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word == "true") return static_cast<int16_t>(-1);
  if (word == "false") return static_cast<int16_t>(0);
  return std::nullopt;
}

constexpr int64_t kInt16Min = std::numeric_limits<int16_t>::min();
constexpr int64_t kInt16Max = std::numeric_limits<int16_t>::max();
constexpr int64_t kInt32Min = std::numeric_limits<int32_t>::min();
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();
}  // namespace

std::optional<double> WholeNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const size_t len = NumberLength(text, i);
  if (len == 0) return std::nullopt;
  size_t j = i + len;
  while (j < text.size() && IsBlank(text[j])) ++j;
  // Anything other than blanks after the number makes the text invalid: "12 a" gives nullopt.
  if (j != text.size()) return std::nullopt;
  return ToDouble(text, i, len);
}

double LeadingNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  const size_t len = NumberLength(text, i);
  return len == 0 ? 0.0 : ToDouble(text, i, len);
}

int16_t FlagFromText(const std::string& text, const std::string& def) {
  const auto flag = [](std::optional<int64_t> n) -> std::optional<int64_t> {
    if (!n) return std::nullopt;
    // The range is checked before the value is mapped to -1 or 0. So "5" gives -1, "0.4" rounds to
    // 0 and gives 0, and "40000" falls back to the default.
    return *n != 0 ? -1 : 0;
  };
  return Checked<int16_t>(flag(Whole(text, kInt16Min, kInt16Max)), flag(Whole(def, kInt16Min, kInt16Max)));
}

int16_t TruthFromText(const std::string& text, const std::string& def) {
  if (auto t = Truth(text)) return *t;
  return Truth(def).value_or(0);
}

int16_t Int16FromText(const std::string& text, const std::string& def) {
  return Checked<int16_t>(Whole(text, kInt16Min, kInt16Max), Whole(def, kInt16Min, kInt16Max));
}

uint8_t ByteFromText(const std::string& text, const std::string& def) {
  return Checked<uint8_t>(Whole(text, 0, 255), Whole(def, 0, 255));
}

int32_t LongFromText(const std::string& text, const std::string& def) {
  // Because LeadingNumber gives 0 for text with no number, "abc" reads as 0, not as the default.
  // Only a value outside the int32_t range, such as "3e10", falls back to the default.
  return Checked<int32_t>(Leading(text, kInt32Min, kInt32Max), Leading(def, kInt32Min, kInt32Max));
}

float SingleFromText(const std::string& text, const std::string& def) {
  const auto single = [](const std::string& t) -> std::optional<float> {
    const double v = LeadingNumber(t);
    // A value beyond the float range, such as "1e39", falls back to the default instead of
    // becoming infinity.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(v);
  };
  if (auto v = single(text)) return *v;
  return single(def).value_or(0.0f);
}

int16_t UnitFromText(const std::string& text, const std::string& def) {
  return Checked<int16_t>(Leading(text, kInt16Min, kInt16Max), Leading(def, kInt16Min, kInt16Max));
}

std::string SingleText(float value) {
  char buf[32];
  // The value is printed with up to 7 significant digits in %G form. A negative zero is then
  // written as "0".
  std::snprintf(buf, sizeof buf, "%.7G", static_cast<double>(value));
  std::string s = buf;
  if (s == "-0") s = "0";
  return s;
}

// Trace of "3,15" into two entries: the first takes "3,", which is cut at the comma to "3", and p
// moves to 2. The second finds no further comma, takes the last two characters "15" and returns.
// The entries after it keep their values.
void ReadRouteList(const std::string& text, RouteEntries& route) {
  // Each entry is the two characters at its position; an entry of one digit
  // reaches into the "," behind it, which is not part of the number.
  const auto entry = [](std::string two) -> uint8_t {
    if (const auto comma = two.find(','); comma != std::string::npos) two.resize(comma);
    return ByteFromText(two, "0");
  };
  size_t p = 0;
  for (size_t h = 0; h < route.size(); ++h) {
    const auto comma = text.find(',', p);
    if (comma == std::string::npos) {
      // A text shorter than two characters is used whole. A text with no comma at all fills only
      // the first entry.
      route[h] = entry(text.size() >= 2 ? text.substr(text.size() - 2) : text);
      return;
    }
    route[h] = entry(text.substr(p, 2));
    p = comma + 1;
  }
}

// Each entry is padded to two digits. A value of 100 or more is written with three, for example
// "05,123".
std::string RouteListText(const RouteEntries& route) {
  std::string text;
  for (size_t h = 0; h < route.size(); ++h) {
    if (h > 0) text += ',';
    if (route[h] < 10) text += '0';
    text += std::to_string(route[h]);
  }
  return text;
}

}  // namespace orvane
