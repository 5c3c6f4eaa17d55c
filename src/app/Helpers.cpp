#include "app/Helpers.h"

#include <sys/stat.h>

#include "platform/FileSystem.h"

namespace orvane {

std::string AddBackslash(const std::string& path) {
  if (!path.empty() && path.back() == platform::kPathSeparator) return path;
  return path + platform::kPathSeparator;
}

std::string FormatTwoDigits(int32_t n) {
  const std::string text = "0" + std::to_string(n);
  return text.substr(text.size() - 2);
}

void MakeFolderTree(const std::string& path) {
  std::string prefix;
  std::string::size_type start = 0;
  if (path.empty()) return;
  while (true) {
    const auto sep = path.find(platform::kPathSeparator, start);
    const std::string part = path.substr(start, sep == std::string::npos ? std::string::npos : sep - start);
    prefix += part;
    prefix += platform::kPathSeparator;
    ::mkdir(prefix.c_str(), 0777);  // an existing folder or a refusal is no concern here
    if (sep == std::string::npos) break;
    start = sep + 1;
  }
}

}  // namespace orvane
