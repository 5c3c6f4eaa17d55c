#pragma once
// Whole-file replacement that never leaves a truncated file behind: the
// bytes go to a sibling temporary file, are flushed to disk, the temporary
// file is renamed over the target and the folder is flushed, so that a
// power loss cannot undo a replacement that was reported done.
#include <string>
#include <string_view>

namespace orvane::platform {

// `error` (when given) receives the errno of the step that failed, 0 on
// success.
bool ReplaceFileAtomic(const std::string& path, std::string_view bytes, int* error = nullptr);
// Copies `from` over `to` through the same replacement.
bool CopyFileAtomic(const std::string& from, const std::string& to);

// The sibling file the bytes go to before the rename: `path` + ".orvane-tmp".
std::string ReplaceTempName(const std::string& path);

}  // namespace orvane::platform
