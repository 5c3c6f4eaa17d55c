#include "charts/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace orvane {
namespace {

std::string General(double value) {
  if (std::isnan(value)) return "NaN";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  std::string s(buf);
  if (s == "-0") s = "0";
  return s;
}

// The value scaled by 10^decimals and rounded half away from zero, after
// cutting it to 15 significant digits so that 0.15 counts as a true half.
double RoundedScaled(double value, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value * std::pow(10.0, decimals));
  return std::round(std::strtod(buf, nullptr));
}

std::string Digits(double value, int decimals, int minIntegerDigits) {
  const double scaled = RoundedScaled(value, decimals);
  const bool negative = scaled < 0;
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.0f", std::fabs(scaled));
  std::string digits(buf);
  if (static_cast<int>(digits.size()) <= decimals) {
    digits.insert(0, static_cast<size_t>(decimals + 1 - static_cast<int>(digits.size())), '0');
  }
  std::string integer = digits.substr(0, digits.size() - static_cast<size_t>(decimals));
  const std::string fraction = digits.substr(integer.size());
  // Leading zeros beyond what the format asks for are dropped.
  while (static_cast<int>(integer.size()) > minIntegerDigits && !integer.empty() &&
         integer[0] == '0') {
    integer.erase(0, 1);
  }
  while (static_cast<int>(integer.size()) < minIntegerDigits) integer.insert(0, "0");
  std::string out = integer;
  if (decimals > 0) out += "." + fraction;
  const bool allZero = scaled == 0;
  if (negative && !allZero) out.insert(0, "-");
  return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
  if (format.empty() || format == "General Number") return General(value);
  if (!std::isfinite(value)) return General(value);
  if (format == "Fixed") return Digits(value, 2, 1);
  int minInteger = 0;
  int decimals = 0;
  bool afterPoint = false;
  for (char ch : format) {
    if (ch == '.') {
      afterPoint = true;
    } else if (ch == '0' || ch == '#') {
      if (afterPoint) {
        ++decimals;  // "0.#" still writes its decimal: charts only use '0' there
      } else if (ch == '0') {
        ++minInteger;
      }
    }
  }
  return Digits(value, decimals, minInteger);
}

}  // namespace orvane
