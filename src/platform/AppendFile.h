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

// Appends `bytes` and flushes them to the disk. A missing file is created
// with `firstLines` ahead of them, and the folder is flushed too. A write
// that fails part way is cut back, so the file keeps its old content (a
// file it created is removed). The outcome says whether the bytes are on
// the disk, whether the file was created, the errno of the failed step,
// and on success the file's identity after the append.
struct AppendOutcome {
  bool ok = false;
  bool created = false;
  int error = 0;
  FileIdentity identity;
};
AppendOutcome AppendToFile(const std::string& path, std::string_view bytes, std::string_view firstLines = {});

}  // namespace orvane::platform
