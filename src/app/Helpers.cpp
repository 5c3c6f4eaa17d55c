/*
 * Path, number and text helpers used across the program: putting a separator on the end of a path,
 * two-digit padding, splitting at a separator, reading a short run of digits and creating each
 * folder of a path in turn.
 */
#include "app/Helpers.h"

#include <sys/stat.h>

#include <algorithm>

#include "platform/FileSystem.h"

namespace orvane {

std::string AddBackslash(const std::string& path) {
  if (!path.empty() && path.back() == platform::kPathSeparator) return path;
  return path + platform::kPathSeparator;
}

std::string FormatTwoDigits(int32_t n) {
  // The "0" in front gives every value at least two characters, so the substr start is never
  // negative: 7 becomes "07" and 123 becomes "23".
  const std::string text = "0" + std::to_string(n);
  return text.substr(text.size() - 2);
}

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    // An empty separator would match at every position and never move start on, so it counts as
    // absent and the whole rest is one piece.
    const size_t at = separator.empty() ? std::string_view::npos : text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
}

std::optional<int> DigitsValue(std::string_view text, size_t maxDigits) {
  // The nine-digit cap keeps value * 10 within int: 999999999 is the largest result.
  if (text.empty() || text.size() > std::min<size_t>(maxDigits, 9)) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

void MakeFolderTree(const std::string& path) {
  std::string prefix;
  std::string::size_type start = 0;
  if (path.empty()) return;
  while (true) {
    const auto sep = path.find(platform::kPathSeparator, start);
    // For "/a/b" the pieces are "", "a" and "b", so mkdir runs on "/", "/a/" and "/a/b/" in that
    // order, each parent before its child.
    const std::string part = path.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
    prefix += part;
    prefix += platform::kPathSeparator;
    ::mkdir(prefix.c_str(), 0777);  // an existing folder or a refusal is no concern here
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
}

}  // namespace orvane
