#include "app/NumberFormat.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

struct FormatCase {
  double value;
  const char* format;
  const char* text;
};

TEST(FormatNumber, WritesTheAxisAndTableFormats) {
  // clang-format off
  const FormatCase cases[] = {
      {0, "#0.0", "0.0"},        {0.1, "0.0", "0.1"},        {0.30000001192, "0.0", "0.3"},
      {-1, "#0.0", "-1.0"},      {1.5, "#0.0", "1.5"},       {12.25, "#0.0", "12.3"},
      {-0.04, "#0.0", "-0.0"},   {1000, "###0", "1000"},     {-10, "##0", "-10"},
      {2.5, "0", "3"},           {-2.5, "#0", "-3"},         {0.15, "0.0", "0.2"},
      {0, "##0", "0"},           {7, "00", "07"},            {0, "#", ""},
      {0.295, "Fixed", "0.30"},  {3, "Fixed", "3.00"},       {0.2, "", "0.2"},
      {-0.6, "", "-0.6"},        {1040, "", "1040"},         {0.1 + 0.2, "", "0.3"},
      {-0.0, "0.0", "0.0"},      {9.96, "##0.0", "10.0"},    {1e17, "0.0", "100000000000000000.0"},
      {-0.4, "#0", "-0"},        {0.1 + 0.25, "0.0", "0.4"}, {1.15, "0.0", "1.2"},
      // Halves at the second decimal, from both sides of zero: 1.005 and
      // 2.675 lie just below their halves in binary, yet their 15 digits
      // are the halves; 0.125 is a half exactly.
      {1.005, "0.00", "1.01"},   {-1.005, "0.00", "-1.01"},  {2.675, "0.00", "2.68"},
      {0.125, "0.00", "0.13"},   {-0.125, "0.00", "-0.13"},  {-0.05, "0.0", "-0.1"},
      {-0.004, "0.00", "-0.00"}, {-0.0, "0.00", "0.00"},     {999999.95, "0.0", "1000000.0"},
      // Small values at six decimals, and one more decimal than that.
      {5e-7, "0.000000", "0.000001"}, {-4.9e-7, "0.000000", "-0.000000"}, {1e-7, "0.000000", "0.000000"},
      {5e-8, "0.0000000", "0.0000001"},
      // Large values: 12 integer digits, then more than 15 digits in all.
      {123456789012.25, "0.0", "123456789012.3"}, {-123456789012.25, "#0.0", "-123456789012.3"},
      {1234567890123.45, "0.0", "1234567890123.5"},
      // A tie at the 16th digit goes to the even 15th, as the digits are read.
      {1234567890123445.0, "0", "1234567890123440"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
  }
}

struct SingleCase {
  float value;
  const char* format;
  const char* text;
};

TEST(FormatSingle, RoundsTheValuesOwnDigits) {
  const SingleCase cases[] = {
      {21.3f, "##0.0", "21.3"},
      {0.0f, "##0.0", "0.0"},
      {0.04f, "##0.0", "0.0"},
      {0.05f, "##0.0", "0.1"},
      // the single-precision value's own digits round: 0.35 is a true half
      {0.35f, "##0.0", "0.4"},
      {2.675f, "##0.00", "2.68"},
      {-2.25f, "##0.0", "-2.3"},
      {-0.04f, "##0.0", "-0.0"},
      {9.96f, "##0.0", "10.0"},
      {999.96f, "##0.0", "1000.0"},
      {1013.25f, "###0.00", "1013.25"},
      {2758.89f, "##0.00", "2758.89"},
      {7.0f, "#0", "7"},
      {0.5f, "#", "1"},
      {0.4f, "#", ""},
      {1e20f, "0.0", "100000000000000000000.0"},
      {-0.05f, "0.0", "-0.1"},
      {0.125f, "0.00", "0.13"},
      {-2.5f, "#0", "-3"},
      {1e-8f, "0.0", "0.0"},
      {-1e-8f, "0.00", "-0.00"},
      {-0.0f, "0.0", "0.0"},
      // the shortest digits of a large value, not its exact binary value
      {123456792.0f, "0", "123456790"},
      {1e12f, "0", "1000000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSingle(c.value, c.format), c.text) << c.value << " " << c.format;
  }
}

// A table cell and an axis label of the same value read alike.
TEST(FormatNumber, CellsAndAxisLabelsAgree) {
  for (float v : {-0.04f, -0.05f, 0.04f, -12.25f, 3.0f, -999.0f}) {
    for (const char* f : {"0.0", "#0.0", "##0", "0.00"}) {
      EXPECT_EQ(FormatSingle(v, f), FormatNumber(static_cast<double>(v), f)) << v << " " << f;
    }
  }
}

}  // namespace
}  // namespace orvane
