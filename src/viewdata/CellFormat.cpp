#include "viewdata/CellFormat.h"

#include <charconv>
#include <cmath>

#include "app/Settings.h"
#include "viewdata/SeriesStats.h"
#include "viewdata/TextWidth.h"
#include "viewdata/Units.h"
#include "viewdata/WindDirection.h"

namespace orvane {
namespace {

struct Pattern {
  int minIntegerDigits = 0;
  int decimals = 0;
};

Pattern ParsePattern(const std::string& pattern) {
  Pattern p;
  bool afterPoint = false;
  for (char ch : pattern) {
    if (ch == '.') {
      afterPoint = true;
    } else if (ch == '0' || ch == '#') {
      if (afterPoint) {
        ++p.decimals;
      } else if (ch == '0') {
        ++p.minIntegerDigits;
      }
    }
  }
  return p;
}

// Adds one to the decimal digit string (which holds digits only).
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

}  // namespace

std::string FormatPattern(float value, const std::string& pattern) {
  if (!std::isfinite(value)) return "-";
  const Pattern p = ParsePattern(pattern);
  const bool negative = std::signbit(value) && value != 0.0f;

  // Shortest decimal text that reads back as the same single-precision value.
  char buf[96];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
  std::string text = ec == std::errc() ? std::string(buf, end) : std::string("0");
  const size_t point = text.find('.');
  std::string integer = point == std::string::npos ? text : text.substr(0, point);
  std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);

  // Round the fraction to the pattern's decimals, halves away from zero.
  const bool roundUp = fraction.size() > static_cast<size_t>(p.decimals) &&
                       fraction[static_cast<size_t>(p.decimals)] >= '5';
  fraction.resize(static_cast<size_t>(p.decimals), '0');
  if (roundUp) {
    std::string all = integer + fraction;
    IncrementDigits(all);
    integer = all.substr(0, all.size() - fraction.size());
    fraction = all.substr(integer.size());
  }

  while (integer.size() > static_cast<size_t>(p.minIntegerDigits) && !integer.empty() &&
         integer[0] == '0') {
    integer.erase(0, 1);
  }
  while (integer.size() < static_cast<size_t>(p.minIntegerDigits)) integer.insert(0, "0");

  std::string out = negative ? "-" : "";
  out += integer;
  if (p.decimals > 0) out += "." + fraction;
  return out;
}

std::string FormatCellValue(float value, int16_t kind, const std::string& format) {
  if (kind == kKindWindDirName || kind == kKindWindDirDegrees) {
    const int16_t style = GraphUnit[static_cast<size_t>(kind)];
    if (style == kDirEnglish) return DegreesToCompassName(value);
    if (style == kDirJapanese) return DegreesToCompassNameJp(value);
  }
  if (value == kMissingValue) return "-";
  float shown = value;
  if (kind >= 0 && kind < kGraphUnitCount) {
    shown = ConvertUnitValue(value, kind, GraphUnit[static_cast<size_t>(kind)]);
  }
  return PadLeftToBytes(FormatPattern(shown, format), AnsiByteLength(format));
}

}  // namespace orvane
