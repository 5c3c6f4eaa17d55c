#pragma once
// Whole-file replacement that never leaves a truncated file behind: the
// bytes go to a sibling temporary file, are flushed to disk, and the
// temporary file is renamed over the target.
#include <functional>
#include <string>
#include <string_view>

namespace orvane::platform {

bool ReplaceFileAtomic(const std::string& path, std::string_view bytes);
// Copies `from` over `to` through the same replacement.
bool CopyFileAtomic(const std::string& from, const std::string& to);

// Test hook: called after the temporary file is written and before the
// rename; returning false simulates a crash at that point (the temporary
// file stays, the target is untouched, the replace reports failure).
using AtomicReplaceHook = std::function<bool(const std::string& target)>;
void SetAtomicReplaceHook(AtomicReplaceHook hook);

}  // namespace orvane::platform
