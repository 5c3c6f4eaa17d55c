#pragma once
// The lines of a message box. A box as wide as its longest line would run
// off the screen, and the window system breaks a Japanese line between any
// two characters ("書き込めませ" / "ん。"); so the program breaks its long
// lines itself, between phrases: after a blank, "、" or "。", around a part
// in brackets, never before a closing mark nor after an opening one.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform {

// The phrases of one line, in order: joined they give the line back.
std::vector<std::string> MessagePhrases(std::string_view line);

// The lines of `text` (its lines end with CR LF, LF or CR) with every line
// wider than `maxWidth` (as `width` measures a text) broken between
// phrases; the blanks at a break are dropped. A phrase wider than
// `maxWidth` (a long path) keeps a line of its own.
std::vector<std::string> BreakMessageLines(std::string_view text, double maxWidth,
                                           const std::function<double(std::string_view)>& width);

}  // namespace orvane::platform
