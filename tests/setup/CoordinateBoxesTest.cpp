/*
 * Checks the rules for the latitude and longitude boxes. CheckWhileTyping judges partial text at
 * each keystroke, and CheckOnLeaving judges the finished value and returns the text the box keeps.
 * IsCoordinateKey and RuleOf supply the accepted keys, each box's message and its length limit.
 */
#include "setup/CoordinateBoxes.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

using B = CoordinateBox;
using V = BoxVerdict;

// While typing, a value is only rejected once it passes the box's upper bound ("50" for latitude
// degrees, "156" for longitude). A low prefix such as "3" is kept because more digits may follow.
// Anything other than plain digits empties the box with no message.
TEST(CoordinateBoxesTest, WhileTyping) {
  struct Case {
    B box;
    const char* text;
    V verdict;
  };
  const Case cases[] = {
      {B::LatDegrees, "", V::Keep},
      {B::LatDegrees, "3", V::Keep},  // on the way to 35
      {B::LatDegrees, "35", V::Keep},
      {B::LatDegrees, "49", V::Keep},
      {B::LatDegrees, "50", V::EmptyWithMessage},
      {B::LonDegrees, "1", V::Keep},
      {B::LonDegrees, "13", V::Keep},
      {B::LonDegrees, "155", V::Keep},
      {B::LonDegrees, "156", V::EmptyWithMessage},
      {B::LatMinutes, "59", V::Keep},
      {B::LatMinutes, "60", V::EmptyWithMessage},
      {B::LonSeconds, "60", V::EmptyWithMessage},
      {B::LatSeconds, "a", V::Empty},
      {B::LatSeconds, "-1", V::Empty},
      {B::LatSeconds, "1.5", V::Empty},
      {B::LatSeconds, " 5", V::Empty},
  };
  for (const Case& c : cases) EXPECT_EQ(CheckWhileTyping(c.box, c.text), c.verdict) << c.text;
}

// On leaving, the lower bound applies too: latitude "3" and "19" and longitude "119" are emptied
// with a message. Minutes and seconds are padded to two digits ("7" becomes "07"), and an empty
// box stays empty.
TEST(CoordinateBoxesTest, OnLeaving) {
  struct Case {
    B box;
    const char* text;
    V verdict;
    const char* after;
  };
  const Case cases[] = {
      {B::LatDegrees, "35", V::Keep, "35"},
      {B::LatDegrees, "3", V::EmptyWithMessage, ""},
      {B::LatDegrees, "19", V::EmptyWithMessage, ""},
      {B::LatDegrees, "", V::Keep, ""},
      {B::LonDegrees, "152", V::Keep, "152"},
      {B::LonDegrees, "119", V::EmptyWithMessage, ""},
      {B::LatMinutes, "7", V::Keep, "07"},
      {B::LonSeconds, "0", V::Keep, "00"},
      {B::LonSeconds, "45", V::Keep, "45"},
      {B::LatMinutes, "", V::Keep, ""},
  };
  for (const Case& c : cases) {
    const LeaveOutcome out = CheckOnLeaving(c.box, c.text);
    EXPECT_EQ(out.verdict, c.verdict) << c.text;
    EXPECT_EQ(out.text, c.after) << c.text;
  }
}

TEST(CoordinateBoxesTest, KeysAndMessages) {
  // Codes 13 and 8 (carriage return and backspace) pass alongside the ASCII digits. The full-width
  // '５' does not.
  for (char32_t k : {U'0', U'9', char32_t{13}, char32_t{8}}) EXPECT_TRUE(IsCoordinateKey(k));
  for (char32_t k : {U'a', U'.', U'-', U'+', U' ', U'５'}) EXPECT_FALSE(IsCoordinateKey(k));
  EXPECT_STREQ(RuleOf(B::LonDegrees).message, "経度(度)には120-155の範囲の半角数字を入力して下さい。");
  EXPECT_EQ(RuleOf(B::LonDegrees).maxLength, 3);
  EXPECT_EQ(RuleOf(B::LatDegrees).maxLength, 2);
}

}  // namespace
}  // namespace orvane
