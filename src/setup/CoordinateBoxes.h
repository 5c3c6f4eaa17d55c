#pragma once
// Entry rules of the six coordinate boxes of a station row: digits only,
// ranges checked while typing and when a box is left, minutes and seconds
// shown with two digits.
#include <optional>
#include <string>

namespace orvane {

enum class CoordinateBox { LatDegrees, LatMinutes, LatSeconds, LonDegrees, LonMinutes, LonSeconds };
inline constexpr int kCoordinateBoxCount = 6;

struct CoordinateBoxRule {
  int maxLength;    // characters
  int typingHigh;   // upper bound while typing (the lower one is 0)
  int leavingLow;   // bounds checked when the box is left and at OK
  int leavingHigh;  // (degrees only; minutes and seconds: 0 and 59)
  bool isDegrees;
  const char* message;  // the box's range message
};
const CoordinateBoxRule& RuleOf(CoordinateBox box);

// Keys that reach a box: the digits, Enter (13) and Backspace (8).
bool IsCoordinateKey(char32_t key);

// What happens to a box's text.
enum class BoxVerdict {
  Keep,
  Empty,             // emptied without a message
  EmptyWithMessage,  // the box's message, then emptied
};

// On every change of the text: empty text stays; text that is not a plain
// string of digits is emptied silently; a value above the typing bound gets
// the message. The real lower bounds of the degrees wait until the box is
// left, so the first digit of 35 or 139 passes.
BoxVerdict CheckWhileTyping(CoordinateBox box, const std::string& text);

// On leaving the box: degrees outside their bounds get the message (an empty
// box passes); minutes and seconds are rewritten with two digits.
struct LeaveOutcome {
  BoxVerdict verdict = BoxVerdict::Keep;
  std::string text;  // the box's text afterwards
};
LeaveOutcome CheckOnLeaving(CoordinateBox box, const std::string& text);

// The value of a box's text when it is a plain string of digits.
std::optional<int> BoxValue(const std::string& text);

}  // namespace orvane
