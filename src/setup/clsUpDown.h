#pragma once
// The numeric spin entry's rules on the text of a number box: whether the
// text is an acceptable number for a range and a number of decimals, and a
// step of the number up or down that stays in the range and writes the
// result back with those decimals. The box itself is the caller's; these
// work on its text.
#include <cstdint>
#include <string>

namespace orvane {

class clsUpDown {
 public:
  // 1 when the text is acceptable (1 means no error), 0 when it is not:
  // length within the range's allowance, no leading ".", no "-" after a
  // leading digit, no trailing "." or "-", at most one of each, a first
  // character that fits the range's sign, at most `keta` decimals, and a
  // leading-number value within [Min, Max].
  static int32_t TextError(const std::string& text, double Max, double Min, int16_t keta);

  // Steps the number in `text` by `Unit` (up when `Updown` is 1, down
  // otherwise) and writes it back with `keta` decimals when the result lies
  // within [Min, Max]; otherwise `text` is left as it is. Direction 0 with
  // unit 0 re-formats a value without changing it. Callers step only texts
  // that TextError accepted.
  static void Create(std::string& text, double Max, double Min, int16_t keta, int16_t Updown, double Unit);
};

// The leading-number value of a text: blanks, tabs and line feeds anywhere
// are skipped, then an optional sign, digits with at most one "." and an
// optional exponent (E or D) are read; 0 when the text does not start like
// a number. "1x5" is 1, "1 5" is 15, "1e1" is 10.
double LeadingNumberValue(const std::string& text);

// A value with exactly `decimals` decimals (halves away from zero), as the
// number boxes show it.
std::string FixedDecimals(double value, int decimals);

}  // namespace orvane
