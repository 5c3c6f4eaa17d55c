#include "store/DataFileText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "platform/FileSystem.h"

namespace orvane {

bool IsValidNumberText(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
  }
  return digits > 0 && i == text.size();
}

std::string FormatFixed(double value, int decimals) {
  if (!std::isfinite(value)) value = 0.0;
  const double scale = decimals == 2 ? 100.0 : 10.0;
  const double scaled = value * scale;
  // Values reach here as sums and means of decimal readings; the nudge keeps
  // a binary 0.35 (0.34999...) rounding like the decimal 0.35 it stands for.
  const double nudge = std::copysign(1e-9 * std::max(1.0, std::fabs(scaled)), scaled);
  const long long units = std::llround(scaled + nudge);
  const long long mag = units < 0 ? -units : units;
  const long long div = decimals == 2 ? 100 : 10;
  std::string frac = std::to_string(mag % div);
  while (static_cast<int>(frac.size()) < decimals) frac = "0" + frac;
  return (units < 0 ? "-" : "") + std::to_string(mag / div) + "." + frac;
}

std::string FileTitle(const std::string& path) {
  size_t slash = path.find_last_of(platform::kPathSeparator);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace orvane
