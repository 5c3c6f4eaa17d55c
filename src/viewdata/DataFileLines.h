#pragma once
// Reading a data file (CP932 text) as UTF-8 lines.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/DataFiles.h"

namespace orvane {

// A data file decoded from CP932, cut into lines as SplitDataLines cuts
// them (a line ends at CR LF, CR or LF).
class DataFileText {
 public:
  explicit DataFileText(std::string text);
  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  std::string_view operator[](size_t i) const {
    return std::string_view(text_).substr(lines_[i].first, lines_[i].second);
  }

 private:
  std::string text_;
  std::vector<std::pair<size_t, size_t>> lines_;  // offset, length
};

// nullopt when the file cannot be read.
std::optional<DataFileText> ReadDataFileLines(const std::string& path);

}  // namespace orvane
