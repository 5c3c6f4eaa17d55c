#include "viewdata/DataFileLines.h"

#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace orvane {

std::optional<std::vector<std::string>> ReadDataFileLines(const std::string& path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  const std::string text = platform::FromCp932(*bytes);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(text.substr(start));
      return fields;
    }
    fields.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::string JoinDataPath(const std::string& folder, const std::string& fileName) {
  if (folder.empty() || folder.back() == platform::kPathSeparator) return folder + fileName;
  return folder + platform::kPathSeparator + fileName;
}

}  // namespace orvane
