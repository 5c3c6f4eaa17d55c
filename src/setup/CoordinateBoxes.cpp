/*
 * Holds one rule per coordinate box and applies it: CheckWhileTyping bounds the value from above
 * only, while CheckOnLeaving checks the degrees' full range or rewrites minutes and seconds with
 * two digits.
 */
#include "setup/CoordinateBoxes.h"

#include "app/Helpers.h"

namespace orvane {

namespace {

// Indexed by the CoordinateBox value, so the rows must follow the enum order: latitude degrees,
// minutes and seconds, then the same for longitude.
const CoordinateBoxRule kRules[kCoordinateBoxCount] = {
    {2, 49, 20, 49, true, "緯度(度)には20-49の範囲の半角数字を入力して下さい。"},
    {2, 59, 0, 59, false, "緯度(分)には0-59の範囲の半角数字を入力して下さい。"},
    {2, 59, 0, 59, false, "緯度(秒)には0-59の範囲の半角数字を入力して下さい。"},
    {3, 155, 120, 155, true, "経度(度)には120-155の範囲の半角数字を入力して下さい。"},
    {2, 59, 0, 59, false, "経度(分)には0-59の範囲の半角数字を入力して下さい。"},
    {2, 59, 0, 59, false, "経度(秒)には0-59の範囲の半角数字を入力して下さい。"},
};

}  // namespace

const CoordinateBoxRule& RuleOf(CoordinateBox box) { return kRules[static_cast<int>(box)]; }

bool IsCoordinateKey(char32_t key) { return (key >= U'0' && key <= U'9') || key == 13 || key == 8; }

// Longer texts than any box holds are no value of a box.
std::optional<int> BoxValue(const std::string& text) { return DigitsValue(text, 3); }

BoxVerdict CheckWhileTyping(CoordinateBox box, const std::string& text) {
  if (text.empty()) return BoxVerdict::Keep;
  const auto value = BoxValue(text);
  if (!value) return BoxVerdict::Empty;
  // Latitude degrees "5" is kept since 5 is not above 49; "50" gets the message.
  return *value > RuleOf(box).typingHigh ? BoxVerdict::EmptyWithMessage : BoxVerdict::Keep;
}

LeaveOutcome CheckOnLeaving(CoordinateBox box, const std::string& text) {
  const CoordinateBoxRule& rule = RuleOf(box);
  const auto value = BoxValue(text);
  if (text.empty() || !value) return {BoxVerdict::Keep, text};
  if (rule.isDegrees) {
    if (*value < rule.leavingLow || *value > rule.leavingHigh) return {BoxVerdict::EmptyWithMessage, ""};
    return {BoxVerdict::Keep, text};
  }
  // Minutes and seconds get no range check here: "7" becomes "07" and "005" becomes "05".
  return {BoxVerdict::Keep, *value < 10 ? "0" + std::to_string(*value) : std::to_string(*value)};
}

}  // namespace orvane
