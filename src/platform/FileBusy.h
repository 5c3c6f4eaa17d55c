#pragma once
// Whether another open file description refers to a file, i.e. another
// program (or another part of this one) holds it open. Linux lets a file
// that is open elsewhere be renamed or replaced, so this is asked before a
// data file is replaced.
#include <string>

namespace orvane::platform {

// True when the file is held open elsewhere. A file that is missing, or
// whose use cannot be determined (not owned by this user, a file system
// without leases), counts as free.
bool IsFileOpenElsewhere(const std::string& path);

}  // namespace orvane::platform
