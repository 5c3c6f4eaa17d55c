/*
 * Checks the log-text formatters: dates drop a midnight time and print the hour unpadded, dated
 * lines show CR and LF as visible tags, and numbers come out space-signed or as uppercase hex.
 */
#include "link/LinkLogText.h"

#include <gtest/gtest.h>

#include "TestSupport.h"

namespace orvane {
namespace {

using test::LocalDate;

TEST(LinkLogText, GeneralDateLeavesOutMidnight) {
  EXPECT_EQ(GeneralDateText(LocalDate(2006, 7, 20, 12, 30)), "2006/07/20 12:30:00");
  EXPECT_EQ(GeneralDateText(LocalDate(2006, 7, 20, 9, 5, 7)), "2006/07/20 9:05:07");
  EXPECT_EQ(GeneralDateText(LocalDate(2006, 7, 20)), "2006/07/20");
}

TEST(LinkLogText, DatedLineShowsLineBreaks) {
  EXPECT_EQ(DatedLogLine(LocalDate(2006, 7, 20, 0, 0, 1), "a\r\nb"), "2006/07/20 0:00:01 a[CR][LF]b");
}

TEST(LinkLogText, Numbers) {
  EXPECT_EQ(SignedNumber(3), " 3");
  EXPECT_EQ(SignedNumber(0), " 0");
  EXPECT_EQ(SignedNumber(-4), "-4");
  EXPECT_EQ(HexNumber(0), "0");
  EXPECT_EQ(HexNumber(0xAB), "AB");
  // A negative value prints as its 32-bit two's complement, with no sign.
  EXPECT_EQ(HexNumber(-2), "FFFFFFFE");
}

}  // namespace
}  // namespace orvane
