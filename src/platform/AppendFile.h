#pragma once
// Appending to a file durably, and telling whether a file is still the one
// this program wrote last. A data file whose new lines all come after its
// last one is appended to instead of rewritten whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::platform {

// Which file a path names and which version of it: a file replaced by
// another (a new inode), grown, cut or written in place (size, times)
// differs.
struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modifiedNs = 0;
  int64_t changedNs = 0;
  bool operator==(const FileIdentity&) const = default;
};

// The identity of a regular file; nullopt when it is missing or no file.
std::optional<FileIdentity> ReadFileIdentity(const std::string& path);

// The last `count` bytes of a file (all of a shorter one); nullopt when it
// cannot be read.
std::optional<std::string> ReadFileTail(const std::string& path, size_t count);

// Appends `bytes` (creating the file when missing) and flushes them to the
// disk, the folder too when the file was created. A write that fails part
// way is cut back, so the file keeps its old content. `error` (when given)
// receives the errno of the failed step. On success `identity` (when given)
// receives the file's identity after the append.
bool AppendToFile(const std::string& path, std::string_view bytes, int* error = nullptr,
                  FileIdentity* identity = nullptr);

}  // namespace orvane::platform
