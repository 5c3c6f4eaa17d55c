/*
 * Compares a test's output byte for byte with a golden file; when ORVANE_UPDATE_GOLDEN=1 is set,
 * it writes the output as the new golden file instead. On a difference, FirstDifferentLine finds
 * the line, LineAt cuts it from both texts, and Shown makes it readable for the failure message.
 */
#include "Golden.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>

#include "TestSupport.h"
#include "platform/TextCodec.h"

namespace orvane::test {
namespace {

// Checks only the byte shapes: the lead byte gives the sequence length, and each following byte
// must be 10xxxxxx. For example, 0xE3 starts a 3-byte sequence, while a stray 0x82 as a lead byte
// gives length 0 and fails.
bool IsUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return false;
    for (size_t k = 1; k < n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += n;
  }
  return true;
}

// Line `index` (0-based) of `text` with its CR, or nullopt past the end.
std::optional<std::string_view> LineAt(std::string_view text, size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    const size_t lf = text.find('\n', start);
    if (lf == std::string_view::npos) return std::nullopt;
    start = lf + 1;
  }
  // A text that ends in '\n' has no line after it, so asking for that line gives nullopt, shown as
  // "(end of file)".
  if (start >= text.size()) return std::nullopt;
  const size_t lf = text.find('\n', start);
  return text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
}

std::string Shown(std::optional<std::string_view> line) {
  if (!line) return "(end of file)";
  if (line->empty()) return "(empty line)";
  std::string text = IsUtf8(*line) ? std::string(*line) : platform::FromCp932(*line);
  std::string out;
  for (char c : text) {
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else {
      out += c;
    }
  }
  // The check is on the raw line, since after decoding the text is always UTF-8.
  if (!IsUtf8(*line)) out += "  (CP932)";
  return out;
}

// 1-based number of the first line that differs.
size_t FirstDifferentLine(std::string_view a, std::string_view b) {
  size_t line = 1;
  for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
    if (a[i] == '\n') ++line;
  }
  return line;
}

}  // namespace

std::string TestDataPath(const std::string& relative) { return std::string(ORVANE_TEST_DATA_DIR) + "/" + relative; }

bool UpdatingGoldenFiles() {
  const char* value = std::getenv("ORVANE_UPDATE_GOLDEN");
  return value && std::string_view(value) == "1";
}

::testing::AssertionResult MatchesGolden(const std::string& actual, const std::string& relative) {
  return MatchesGoldenFile(actual, TestDataPath(relative));
}

::testing::AssertionResult MatchesGoldenFile(const std::string& actual, const std::string& path) {
  const bool exists = std::filesystem::is_regular_file(path);
  const std::string expected = exists ? ReadFileBytes(path) : std::string();
  // A missing file never matches, even when the output is empty.
  if (exists && actual == expected) return ::testing::AssertionSuccess();
  if (UpdatingGoldenFiles()) {
    WriteFileBytes(path, actual);
    // Reading the file back catches a write that did not land.
    if (ReadFileBytes(path) != actual)
      return ::testing::AssertionFailure() << "could not write the golden file " << path;
    return ::testing::AssertionSuccess() << "wrote " << path;
  }
  if (!exists)
    return ::testing::AssertionFailure() << "no golden file " << path << " (ORVANE_UPDATE_GOLDEN=1 writes it)";
  const size_t line = FirstDifferentLine(expected, actual);
  const std::string want = Shown(LineAt(expected, line - 1));
  const std::string got = Shown(LineAt(actual, line - 1));
  auto failure = ::testing::AssertionFailure();
  failure << "differs from the golden file " << path << " at line " << line
          << " (ORVANE_UPDATE_GOLDEN=1 rewrites it):\n  expected: " << want << "\n  actual:   " << got;
  if (want == got) failure << "\n  (the line feed at its end is in one and not in the other)";
  return failure;
}

}  // namespace orvane::test
