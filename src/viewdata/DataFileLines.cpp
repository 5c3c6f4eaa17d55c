#include "viewdata/DataFileLines.h"

#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace orvane {

DataFileText::DataFileText(std::string text) : text_(std::move(text)) {
  const size_t size = text_.size();
  lines_.reserve(size / 64 + 1);
  size_t start = 0;
  while (start < size) {
    size_t end = start;
    while (end < size && text_[end] != '\r' && text_[end] != '\n') ++end;
    lines_.emplace_back(start, end - start);
    if (end == size) break;
    start = end + 1;
    if (text_[end] == '\r' && start < size && text_[start] == '\n') ++start;
  }
}

std::optional<DataFileText> ReadDataFileLines(const std::string& path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return DataFileText(platform::FromCp932(*bytes));
}

void SplitFieldsInto(std::string_view text, std::vector<std::string_view>& fields) {
  fields.clear();
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    if (comma == std::string_view::npos) {
      fields.push_back(text.substr(start));
      return;
    }
    fields.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
}

std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  SplitFieldsInto(text, fields);
  return fields;
}

std::string JoinDataPath(const std::string& folder, const std::string& fileName) {
  if (folder.empty() || folder.back() == platform::kPathSeparator) return folder + fileName;
  return folder + platform::kPathSeparator + fileName;
}

}  // namespace orvane
