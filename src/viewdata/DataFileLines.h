#pragma once
// Reading a data file (CP932 text) as UTF-8 lines.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The lines of the file, decoded from CP932; a line ends at CR LF, CR or
// LF. nullopt when the file cannot be read.
std::optional<std::vector<std::string>> ReadDataFileLines(const std::string& path);

// The text cut at every ",", fields as written.
std::vector<std::string_view> SplitFields(std::string_view text);

// Folder and bare file name joined with the path separator.
std::string JoinDataPath(const std::string& folder, const std::string& fileName);

}  // namespace orvane
