// A whole date typed or pasted into the date picker: taken as typed, or
// not at all.
#include "mainwin/TypedDate.h"

#include <gtest/gtest.h>

#include "app/LocalTime.h"

namespace orvane {
namespace {

TEST(TypedDate, TakenAsTypedOrNotAtAll) {
  struct Case {
    const char* typed;
    int y, m, d;  // 0: refused
  };
  // Accepted: slashed dates with or without leading zeros, surrounding whitespace, and eight
  // digits without separators, for years 1970 to 2037 only, with leap days checked (2000 and 2024
  // leap, 2025 not). Refused: other separators, extra, empty or missing parts, over-padded parts,
  // trailing text and the empty string.
  const Case cases[] = {
      {"2025/05/06", 2025, 5, 6},    {"2025/5/6", 2025, 5, 6},
      {" 2025/05/06\n", 2025, 5, 6}, {"20250506", 2025, 5, 6},
      {"1970/01/01", 1970, 1, 1},    {"2037/12/31", 2037, 12, 31},
      {"2024/02/29", 2024, 2, 29},   {"2000/02/29", 2000, 2, 29},
      {"1969/12/31", 0, 0, 0},       {"2038/01/01", 0, 0, 0},
      {"2025/02/29", 0, 0, 0},       {"2025/04/31", 0, 0, 0},
      {"2025/13/01", 0, 0, 0},       {"2025/00/10", 0, 0, 0},
      {"2025/05/00", 0, 0, 0},       {"25/05/06", 0, 0, 0},
      {"02025/05/06", 0, 0, 0},      {"2025/005/06", 0, 0, 0},
      {"2025/05", 0, 0, 0},          {"2025", 0, 0, 0},
      {"2025/05/06/07", 0, 0, 0},    {"2025//06", 0, 0, 0},
      {"2025-05-06", 0, 0, 0},       {"2025/05/6x", 0, 0, 0},
      {"2025056", 0, 0, 0},          {"", 0, 0, 0},
  };
  for (const Case& c : cases) {
    const std::optional<double> date = TypedPickerDate(c.typed);
    // A year of 0 in the table marks a refusal.
    if (c.y == 0) {
      EXPECT_FALSE(date.has_value()) << c.typed;
    } else {
      ASSERT_TRUE(date.has_value()) << c.typed;
      EXPECT_EQ(*date, MakeLocalDate(c.y, c.m, c.d)) << c.typed;
    }
  }
}

}  // namespace
}  // namespace orvane
