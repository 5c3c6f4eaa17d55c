/*
 * Reads a file, decodes it from CP932 and splits the text into lines, kept as offset and length
 * pairs into the one stored text.
 */
#include "viewdata/DataFileLines.h"

#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace orvane {

DataFileText::DataFileText(std::string text) : text_(std::move(text)) {
  const std::string_view all(text_);
  const std::vector<std::string_view> lines = SplitDataLines(all);
  lines_.reserve(lines.size());
  // Offsets rather than views are stored, so lines stay valid when the object is copied or moved;
  // operator[] rebuilds each view from text_.
  for (std::string_view line : lines) lines_.emplace_back(static_cast<size_t>(line.data() - all.data()), line.size());
}

std::optional<DataFileText> ReadDataFileLines(const std::string& path) {
  const std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return std::nullopt;
  return DataFileText(platform::FromCp932(*bytes));
}

}  // namespace orvane
