/*
 * Tests the spin-box helpers of clsUpDown. TextError judges a text against a range and a decimal
 * count `keta`, returning 1 to accept and 0 to refuse. Create then moves an accepted text by `dir`
 * × `unit` within the range and rewrites it with `keta` decimals. LeadingNumberValue reads the
 * number at the start of a text.
 */
#include "setup/clsUpDown.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

// Both bounds are inclusive, and `keta` is the number of decimals shown and allowed.
struct Range {
  double low, high;
  int16_t keta;
};
constexpr Range kFactor{0.001, 1.999, 3};
constexpr Range kOffset{-20, 20, 2};
constexpr Range kSunOffset{-1, 1, 3};
constexpr Range kSunFactor{0.0001, 1.9999, 4};
constexpr Range kNegative{-20, -1, 2};
// Its low bound lies above its high bound, so no value fits.
constexpr Range kEmpty{5, -5, 2};

// A text is first checked; an accepted text is then stepped (`dir`, `unit`)
// and the box shows `after`. A refused text is neither stepped nor changed.
struct Case {
  Range range;
  const char* text;
  bool accepted;
  int16_t dir = 0;
  double unit = 0;
  const char* after = nullptr;  // nullptr: the text stays
};

TEST(UpDownTest, CheckAndStep) {
  // More than six characters, more decimals than `keta`, a leading blank, a bare or trailing dot
  // and a misplaced or doubled sign are refused. A sign is allowed only when the low bound is
  // negative, and required when the high bound is. A trailing blank and trailing junk after the
  // number pass, and the value read is the leading number. Steps stop at the bounds: 1.999 + 0.001
  // stays 1.999. A step of 0 only reformats the text.
  const Case cases[] = {
      // The check.
      {kFactor, "1", true, 0, 0, "1.000"},
      {kFactor, "01.999", true, 0, 0, "1.999"},
      {kFactor, "001.999", false},  // seven characters
      {kFactor, "1.0005", false},   // four decimals
      {kFactor, "2", false},
      {kFactor, "0", false},
      {kFactor, ".5", false},
      {kFactor, "-0.5", false},  // no sign in this range
      {kFactor, "1.", false},
      {kFactor, "", false},
      {kFactor, " 1", false},                     // a leading blank
      {kFactor, "1 ", true, 0, 0, "1.000"},       // a trailing blank passes
      {kFactor, "1x5", true, 1, 0.001, "1.001"},  // read as 1
      {kFactor, "1.2.3", false},
      {kOffset, "-20.00", true, 0, 0, "-20.00"},
      {kOffset, "20", true, 0, 0, "20.00"},
      {kOffset, "-20.01", false},
      {kOffset, "-.5", false},
      {kOffset, "5-", false},
      {kOffset, "1-2", false},
      {kOffset, "--5", false},
      {kOffset, "+5", false},
      {kOffset, "-3", true, 0, 0, "-3.00"},
      {kSunOffset, "-1.000", true},
      {kSunOffset, "-0.0001", false},
      {kSunFactor, "1.9999", true},
      {kSunFactor, "1.00005", false},
      {kNegative, "5", false},  // sign required
      {kNegative, "-5", true, 0, 0, "-5.00"},
      {kEmpty, "0", false},  // an empty range accepts nothing
      // Steps at both bounds.
      {kFactor, "1.998", true, 1, 0.001, "1.999"},
      {kFactor, "1.999", true, 1, 0.001, "1.999"},
      {kFactor, "0.001", true, -1, 0.001, "0.001"},
      {kFactor, "1.5", true, 0, 0, "1.500"},
      {kOffset, "-19.99", true, -1, 0.01, "-20.00"},
      {kOffset, "-20.00", true, -1, 0.01, "-20.00"},
      {kOffset, "0.01", true, -1, 0.01, "0.00"},
      {kSunOffset, "-0.999", true, -1, 0.001, "-1.000"},
      {kSunOffset, "-1.000", true, -1, 0.001, "-1.000"},
      {kSunFactor, "1.9998", true, 1, 0.0001, "1.9999"},
  };
  for (const Case& c : cases) {
    const Range& r = c.range;
    std::string text = c.text;
    const int32_t verdict = clsUpDown::TextError(text, r.high, r.low, r.keta);
    EXPECT_EQ(verdict, c.accepted ? 1 : 0) << "\"" << c.text << "\"";
    // Create runs only on accepted texts, so the refused cases check that the text is left as
    // typed.
    if (verdict == 1) clsUpDown::Create(text, r.high, r.low, r.keta, c.dir, c.unit);
    EXPECT_EQ(text, c.after ? c.after : c.text) << "\"" << c.text << "\"";
  }
}

TEST(UpDownTest, StepLeavesAValueOutsideTheRangeAlone) {
  std::string text = "2.5";
  // Create does not clamp a value that already lies outside the range. It leaves the text as it
  // is.
  clsUpDown::Create(text, 1.999, 0.001, 3, 0, 0);
  EXPECT_EQ(text, "2.5");
}

TEST(UpDownTest, OtherDecimalCounts) {
  std::string whole = "3";
  // With `keta` 0 the result still has one decimal: 3 + 1 gives "4.0".
  clsUpDown::Create(whole, 99, 0, 0, 1, 1);
  EXPECT_EQ(whole, "4.0");
  std::string fraction = "3";
  clsUpDown::Create(fraction, 99, 0, 1, 1, 0.5);
  EXPECT_EQ(fraction, "3.5");
}

TEST(UpDownTest, LeadingNumberValue) {
  EXPECT_DOUBLE_EQ(LeadingNumberValue("1x5"), 1);
  // Blanks inside the digits are skipped, and "e" or "d" starts an exponent: "2d2" is 2 × 10² =
  // 200.
  EXPECT_DOUBLE_EQ(LeadingNumberValue("1 5"), 15);
  EXPECT_DOUBLE_EQ(LeadingNumberValue("1e1"), 10);
  EXPECT_DOUBLE_EQ(LeadingNumberValue("2d2"), 200);
  EXPECT_DOUBLE_EQ(LeadingNumberValue("-1.25"), -1.25);
  // A text with no leading number reads as 0.
  EXPECT_DOUBLE_EQ(LeadingNumberValue("abc"), 0);
  EXPECT_DOUBLE_EQ(LeadingNumberValue(""), 0);
}

}  // namespace
}  // namespace orvane
