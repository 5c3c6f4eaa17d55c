#pragma once
// The causes of failed file operations in the operator's words: one table
// for the communication log and for every message box that names a cause,
// so that a full disk reads "ディスクの空き容量不足" wherever it is said.
#include <string>

namespace orvane::platform {

// The program's own words for the causes an operator can act on (a full
// disk, no permission, a read-only file system, a name not found, a file
// another program holds, ...); "" for any other errno.
std::string KnownErrorCause(int error);
// The cause as a box names it: the program's own words, or the system's
// text for the rest.
std::string ErrorCause(int error);
// A write failed for want of space.
bool IsDiskFull(int error);

}  // namespace orvane::platform
