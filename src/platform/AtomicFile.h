#pragma once
// Whole-file replacement that never leaves a truncated file behind: the
// bytes go to a sibling temporary file, are flushed to disk, and the
// temporary file is renamed over the target.
#include <string>
#include <string_view>

namespace orvane::platform {

bool ReplaceFileAtomic(const std::string& path, std::string_view bytes);
// Copies `from` over `to` through the same replacement.
bool CopyFileAtomic(const std::string& from, const std::string& to);

// The sibling file the bytes go to before the rename: `path` + ".orvane-tmp".
std::string ReplaceTempName(const std::string& path);

}  // namespace orvane::platform
