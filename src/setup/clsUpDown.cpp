/*
 * Validates and steps the text of numeric spin boxes. Validation runs text checks first: a length
 * allowance from the range's digits, the place and count of "." and "-", the sign the range
 * permits and the number of decimals. Only then is the leading number parsed and tested against
 * [Min, Max]. Stepping parses the text the same way, adds or subtracts the unit, snaps to the
 * box's decimals, and writes back only a result inside the range.
 */
#include "setup/clsUpDown.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/SettingsText.h"

namespace orvane {

namespace {

// Characters, not bytes: a box may hold any text.
size_t CharCount(const std::string& text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits a bound's integer part may take: 2 up to 99, more for larger ones.
int IntegerAllowance(double bound) {
  double magnitude = std::floor(std::fabs(bound));
  int digits = 2;
  // 99 gives 2 digits, 100 gives 3 and 1000 gives 4; a negative bound is measured without its
  // sign.
  for (double limit = 100; magnitude >= limit; limit *= 10) ++digits;
  return digits;
}

enum class Sign { Required, Optional, None, Nothing };

Sign SignOf(double Max, double Min) {
  if (Min < 0 && Max < 0) return Sign::Required;
  if (Min < 0) return Sign::Optional;
  // Min is not negative here, so only a Max that is not negative makes a usable range.
  if (Max >= 0) return Sign::None;
  return Sign::Nothing;  // an empty range
}

size_t MaxLength(double Max, double Min, int keta) {
  const int a = std::max(IntegerAllowance(Max), IntegerAllowance(Min));
  if (keta == 0) return static_cast<size_t>(a + 1);
  // Decimals add their count, plus one more when the range allows negatives. Example: Max 90, Min
  // -90, keta 2 gives 2 + 1 + 2 + 1 = 6, which fits "-90.00".
  return static_cast<size_t>(a + 1 + keta + (Min < 0 ? 1 : 0));
}

size_t Count(const std::string& text, char c) {
  size_t n = 0;
  for (char t : text) n += t == c ? 1 : 0;
  return n;
}

// Shortest plain decimal form with at most 15 significant digits.
std::string PlainText(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string text = buf;
  // %.15g switches to exponent form for very large or very small values. A fixed form with
  // trailing zeros and any bare point removed is used instead.
  if (text.find_first_of("eE") == std::string::npos) return text;
  std::snprintf(buf, sizeof buf, "%.15f", value);
  text = buf;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

double LeadingNumberValue(const std::string& text) {
  std::string compact;
  for (char c : text) {
    if (c == ' ' || c == '\t' || c == '\n') continue;
    // D is read as an exponent marker like E.
    compact += (c == 'd' || c == 'D') ? 'E' : c;
  }
  return LeadingNumber(compact);
}

std::string FixedDecimals(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  // A value that rounds to zero from below is -0.0, which compares equal to 0, so this assignment
  // turns it into +0.
  if (rounded == 0) rounded = 0;  // no "-0.00"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
  return buf;
}

int32_t clsUpDown::TextError(const std::string& text, double Max, double Min, int16_t keta) {
  if (CharCount(text) > MaxLength(Max, Min, keta)) return 0;
  if (text.empty()) return 0;
  // Rejects ".5" and "-.5": a point needs a digit before it.
  if (text[0] == '.' || (text[0] == '-' && text.size() > 1 && text[1] == '.')) return 0;
  // A "-" is allowed only as the first character, so "1-2" fails here.
  if (IsDigit(text[0]) && text.find('-') != std::string::npos) return 0;
  if (text.back() == '.' || text.back() == '-') return 0;
  if (Count(text, '.') > 1 || Count(text, '-') > 1) return 0;
  switch (SignOf(Max, Min)) {
    case Sign::Required:
      if (text[0] != '-') return 0;
      break;
    case Sign::Optional:
      if (text[0] != '-' && !IsDigit(text[0])) return 0;
      break;
    case Sign::None:
      if (!IsDigit(text[0])) return 0;
      break;
    case Sign::Nothing: return 0;
  }
  const auto point = text.find('.');
  // A negative keta allows no decimals.
  if (point != std::string::npos && CharCount(text.substr(point + 1)) > static_cast<size_t>(std::max<int>(keta, 0)))
    return 0;
  const double v = LeadingNumberValue(text);
  // Example with Max 90, Min -90 and keta 2: "-45.25" passes every check, "45.255" fails on its
  // decimals and "95" fails on its value.
  return Min <= v && v <= Max ? 1 : 0;
}

void clsUpDown::Create(std::string& text, double Max, double Min, int16_t keta, int16_t Updown, double Unit) {
  const double v = LeadingNumberValue(text);
  double next = Updown == 1 ? v + Unit : v - Unit;
  // Only keta 2 to 4 snaps to a decimal grid. Outside it, whole results get one decimal and any
  // other result gets the plain form.
  const bool grid = keta >= 2 && keta <= 4;
  // On the box's grid the sum is taken to its decimals first, so repeated
  // steps land exactly on both bounds instead of a hair outside them.
  if (grid) next = std::round(next * std::pow(10.0, keta)) / std::pow(10.0, keta);
  // An out-of-range result leaves the text unchanged, so a step at a bound does nothing.
  if (!(Min <= next && next <= Max)) return;
  if (grid) {
    text = FixedDecimals(next, keta);
  } else if (next == std::floor(next)) {
    text = FixedDecimals(next, 1);
  } else {
    text = PlainText(next);
  }
}

}  // namespace orvane
