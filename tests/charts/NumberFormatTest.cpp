/*
 * Checks FormatNumber against a table of values and format strings. A # digit is optional and a 0
 * digit is forced, halves round away from zero, and a result that rounds to zero drops its minus
 * sign. Fixed gives two decimals, and an empty format gives a short text without float noise, so
 * 0.1 + 0.2 becomes 0.3.
 */
#include <gtest/gtest.h>

#include "charts/NumberFormat.h"

namespace orvane {
namespace {

struct FormatCase {
  double value;
  const char* format;
  const char* text;
};

TEST(FormatNumber, WritesTheAxisAndTableFormats) {
  const FormatCase cases[] = {
      {0, "#0.0", "0.0"},        {0.1, "0.0", "0.1"},        {0.30000001192, "0.0", "0.3"},
      {-1, "#0.0", "-1.0"},      {1.5, "#0.0", "1.5"},       {12.25, "#0.0", "12.3"},
      {-0.04, "#0.0", "0.0"},    {1000, "###0", "1000"},     {-10, "##0", "-10"},
      {2.5, "0", "3"},           {-2.5, "#0", "-3"},         {0.15, "0.0", "0.2"},
      {0, "##0", "0"},           {7, "00", "07"},            {0, "#", ""},
      {0.295, "Fixed", "0.30"},  {3, "Fixed", "3.00"},       {0.2, "", "0.2"},
      {-0.6, "", "-0.6"},        {1040, "", "1040"},         {0.1 + 0.2, "", "0.3"},
  };
  // A failure prints the value and the format.
  for (const auto& c : cases) {
    EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.value << " " << c.format;
  }
}

}  // namespace
}  // namespace orvane
