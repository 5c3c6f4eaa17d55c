#pragma once
// Appending to a file durably, and telling whether a file is still the one
// this program wrote last. A data file whose new lines all come after its
// last one is appended to instead of rewritten whole.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
// with `firstLines` ahead of them, and the folder is flushed too; an empty
// file (one whose data a power cut took) gets `firstLines` too. A write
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

// Appends whose flush to the disk waits for a commit: the answers of a
// collection appended to a few files cost one flush per file, not one per
// answer. Each append is made as AppendToFile makes it (a failed one is cut
// back), without the flush; every file appended to is noted with where it
// ended before its first append since the last commit. `owner` tags what
// belongs together (a station's day and month files): a file that cannot
// be flushed takes back what its owner appended since the last commit.
class AppendSyncs {
 public:
  AppendSyncs() = default;
  // What is still pending is committed.
  ~AppendSyncs();
  AppendSyncs(const AppendSyncs&) = delete;
  AppendSyncs& operator=(const AppendSyncs&) = delete;

  AppendOutcome Append(const std::string& path, std::string_view bytes, std::string_view firstLines, int owner);

  // An owner whose appends did not reach the disk: every file it appended
  // to since the last commit was cut back to where it ended before, or to
  // where Flush last put it on the disk (a file it created was removed,
  // unless Flush put it on the disk with its folder entry). `path` names
  // the file that failed, `error` the errno of the failed flush.
  struct Failure {
    int owner = 0;
    std::string path;
    int error = 0;
  };
  // Flushes each file appended to since the last commit once, then the
  // folder of every file created; a file replaced since (a new inode at its
  // path) is not this set's any more and is passed over, and one flushed
  // by Flush and not appended to since is not flushed again (its folder
  // is). Returns the
  // owners that lost their appends, each once; empty when all is on disk.
  std::vector<Failure> Commit();
  // Flushes now what `owner` appended to the file at `path` since the last
  // commit and has not been flushed yet, ahead of the commit: what the
  // owner appends to other files later then cannot reach the disk without
  // it. The folder of a file it created is left to the commit (a folder
  // flush takes every entry made before it, so no later file's entry
  // reaches the disk without this one's). The appends stay the set's until
  // the commit; a flush that fails, here or there, takes back what the
  // owner appended and was not flushed yet. A flush that fails here does
  // it at once (the owner's appends leave the set) and is returned;
  // nullopt when they are on the disk (or the owner appended nothing to
  // `path`). With `entryToo` the
  // folder of a file it created is flushed as well, for a file that must
  // be on the disk by name before anything derived from it is written.
  std::optional<Failure> Flush(int owner, const std::string& path, bool entryToo = false);
  bool Empty() const { return files_.empty(); }

 private:
  struct Pending {
    std::string path;
    uint64_t device = 0;
    uint64_t inode = 0;
    int64_t sizeBefore = 0;  // where the file ended before this set's first append
    int64_t sizeAfter = 0;   // where it ended after this set's last append
    int64_t flushed = -1;    // where it ended when Flush last flushed it (-1: never)
    bool created = false;
    bool entryFlushed = false;  // a created file's folder flushed by Flush
    int owner = 0;
  };
  // Flushes one file of the set; 0, or the errno of the failed flush.
  static int FlushFile(const Pending& p, bool& ours);
  void TakeBack(int owner);
  std::vector<Pending> files_;
};

}  // namespace orvane::platform
