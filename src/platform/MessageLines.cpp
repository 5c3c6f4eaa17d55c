/*
 * Breaks message text into lines no wider than a limit. The text is split at CR, LF or CR LF, and
 * each line that is too wide is cut into phrases at UTF-8 character boundaries. Phrases are then
 * packed greedily, with each line's trailing blanks ignored when measuring and dropped at the end.
 */
#include "platform/MessageLines.h"

namespace orvane::platform {
namespace {

// The length of the UTF-8 character that starts at `text[i]`.
size_t CharLength(std::string_view text, size_t i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  // The lead byte gives the length, so 0xE6 gives 3; a stray continuation byte counts as 1, and a
  // character cut off at the end is shortened to what is left.
  const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  return i + n <= text.size() ? n : text.size() - i;
}

bool OneOf(std::string_view c, const std::initializer_list<std::string_view>& marks) {
  for (std::string_view m : marks) {
    if (c == m) return true;
  }
  return false;
}

// A line may break after these.
bool EndsPhrase(std::string_view c) {
  return OneOf(c, {" ", "、", "。", "，", "．", "！", "？", ")", "）", "」", "』"});
}
// A line may break before these.
bool StartsPhrase(std::string_view c) { return OneOf(c, {"(", "（", "「", "『"}); }
// A line never starts with these.
bool NeverStartsLine(std::string_view c) {
  return OneOf(c, {" ", "、", "。", "，", "．", "！", "？", ")", "）", "」", "』", "ー", "…"});
}
// A line never ends with these.
bool NeverEndsLine(std::string_view c) { return StartsPhrase(c); }

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    // CR LF ends one line, not two; a final break leaves an empty last line, and empty text gives
    // one empty line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// An all-blank line is emptied: find_last_not_of gives npos, and npos + 1 wraps to 0.
void TrimTrailingBlanks(std::string& line) { line.erase(line.find_last_not_of(' ') + 1); }

}  // namespace

std::vector<std::string> MessagePhrases(std::string_view line) {
  std::vector<std::string> phrases;
  std::string phrase;
  std::string_view previous;
  for (size_t i = 0; i < line.size();) {
    const std::string_view c = line.substr(i, CharLength(line, i));
    // A break needs a boundary, either after a phrase end or before an opening mark, that neither
    // starts the next line with a closing mark or blank nor ends this one with an opening mark. So
    // "保存しました。 次へ" gives "保存しました。 " and "次へ", with the blank staying in the first phrase.
    const bool breaks =
        !phrase.empty() && (EndsPhrase(previous) || StartsPhrase(c)) && !NeverStartsLine(c) && !NeverEndsLine(previous);
    if (breaks) phrases.push_back(std::move(phrase)), phrase.clear();
    phrase += c;
    previous = c;
    i += c.size();
  }
  if (!phrase.empty()) phrases.push_back(std::move(phrase));
  return phrases;
}

std::vector<std::string> BreakMessageLines(std::string_view text, double maxWidth,
                                           const std::function<double(std::string_view)>& width) {
  std::vector<std::string> lines;
  for (std::string_view whole : SplitLines(text)) {
    // A line that fits is kept whole, without being split into phrases.
    if (width(whole) <= maxWidth) {
      lines.emplace_back(whole);
      continue;
    }
    std::string line;
    for (const std::string& phrase : MessagePhrases(whole)) {
      // A phrase starts with no blank: a line is broken only before one.
      std::string longer = line + phrase;
      std::string measured = longer;
      TrimTrailingBlanks(measured);
      // An empty line takes any phrase, so a phrase wider than the limit gets a line of its own.
      if (line.empty() || width(measured) <= maxWidth) {
        line = std::move(longer);
        continue;
      }
      TrimTrailingBlanks(line);
      lines.push_back(std::move(line));
      line = phrase;
    }
    TrimTrailingBlanks(line);
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace orvane::platform
