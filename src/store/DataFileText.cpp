/*
 * Checks and writes the number texts of the data files, and takes a file's bare name from its
 * path.
 */
#include "store/DataFileText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/NumberFormat.h"
#include "platform/FileSystem.h"

namespace orvane {

bool IsValidNumberText(std::string_view text) {
  size_t i = 0;
  // At least one digit is needed in the whole or the fraction part, so "5." passes while ".", "+"
  // and "1e5" fail.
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
  // Any decimals other than 2 are written with one decimal.
  std::string text = FormatDecimals(value, decimals == 2 ? 2 : 1);
  // A file never holds a negative zero.
  if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
  return text;
}

std::string FileTitle(const std::string& path) {
  size_t slash = path.find_last_of(platform::kPathSeparator);
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace orvane
