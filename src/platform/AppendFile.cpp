#include "platform/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/FileSystem.h"

namespace orvane::platform {
namespace {

FileIdentity IdentityOf(const struct stat& st) {
  return {static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino), static_cast<int64_t>(st.st_size),
          static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
          static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<FileIdentity> ReadFileIdentity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return IdentityOf(st);
}

namespace {

// An append, flushed with `flush`; a failed one is cut back. `sizeBefore`
// receives where the file ended before it.
AppendOutcome AppendBytes(const std::string& path, std::string_view bytes, std::string_view firstLines, bool flush,
                          int64_t& sizeBefore) {
  AppendOutcome out;
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    out.created = fd >= 0;
  }
  if (fd < 0) {
    out.error = errno;
    return out;
  }
  struct stat before {};
  bool ok = ::fstat(fd, &before) == 0;
  // An empty file is as good as none: a power cut can keep a new file's
  // folder entry and lose its data.
  const bool startsFile = out.created || before.st_size == 0;
  ok = ok && (!startsFile || WriteAll(fd, firstLines)) && WriteAll(fd, bytes) && (!flush || ::fdatasync(fd) == 0);
  int code = ok ? 0 : errno;
  struct stat after {};
  if (ok && ::fstat(fd, &after) != 0) {
    ok = false;
    code = errno;
  }
  // Nothing of a failed append stays: the file ends where it ended.
  if (!ok && !out.created && ::ftruncate(fd, before.st_size) == 0) ::fdatasync(fd);
  if (::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    if (out.created) ::unlink(path.c_str());
    out.error = code;
    return out;
  }
  // A created file is only durable once its folder's entry is on the disk too.
  if (out.created && flush && !SyncFolderEntries(FolderOf(path))) {
    out.error = errno;
    return out;
  }
  sizeBefore = static_cast<int64_t>(before.st_size);
  out.ok = true;
  out.identity = IdentityOf(after);
  return out;
}

}  // namespace

AppendOutcome AppendToFile(const std::string& path, std::string_view bytes, std::string_view firstLines) {
  int64_t sizeBefore = 0;
  return AppendBytes(path, bytes, firstLines, true, sizeBefore);
}

AppendSyncs::~AppendSyncs() { Commit(); }

AppendOutcome AppendSyncs::Append(const std::string& path, std::string_view bytes, std::string_view firstLines,
                                  int owner) {
  int64_t sizeBefore = 0;
  const AppendOutcome out = AppendBytes(path, bytes, firstLines, false, sizeBefore);
  if (!out.ok) return out;
  for (Pending& p : files_) {
    if (p.path == path && p.device == out.identity.device && p.inode == out.identity.inode) {
      p.sizeAfter = out.identity.size;
      return out;
    }
  }
  Pending added;
  added.path = path;
  added.device = out.identity.device;
  added.inode = out.identity.inode;
  added.sizeBefore = sizeBefore;
  added.sizeAfter = out.identity.size;
  added.created = out.created;
  added.owner = owner;
  files_.push_back(std::move(added));
  return out;
}

namespace {

// The file at `path` is still the one with that device and inode.
bool SameFile(const struct stat& st, uint64_t device, uint64_t inode) {
  return static_cast<uint64_t>(st.st_dev) == device && static_cast<uint64_t>(st.st_ino) == inode;
}

}  // namespace

int AppendSyncs::FlushFile(const Pending& p, bool& ours) {
  ours = false;
  const int fd = ::open(p.path.c_str(), O_RDONLY | O_CLOEXEC);
  // Removed since: nothing of it to flush.
  if (fd < 0) return errno == ENOENT ? 0 : errno;
  struct stat st {};
  ours = ::fstat(fd, &st) == 0 && SameFile(st, p.device, p.inode);
  const int error = !ours || ::fdatasync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return error;
}

std::vector<AppendSyncs::Failure> AppendSyncs::Commit() {
  std::vector<Failure> failures;
  const auto failed = [&failures](int owner) {
    for (const Failure& f : failures)
      if (f.owner == owner) return true;
    return false;
  };
  std::vector<std::string> folders;  // of the files created
  for (const Pending& p : files_) {
    if (failed(p.owner)) continue;
    // Flushed ahead of the commit and not appended to since: only the
    // folder of a file it created is left to flush.
    bool ours = true;
    const int error = p.flushed == p.sizeAfter ? 0 : FlushFile(p, ours);
    if (error != 0) {
      failures.push_back({p.owner, p.path, error});
    } else if (ours && p.created) {
      const std::string folder = FolderOf(p.path);
      if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(folder);
    }
  }
  // The entries of the files created, once per folder.
  for (const std::string& folder : folders) {
    if (SyncFolderEntries(folder)) continue;
    const int error = errno;
    for (const Pending& p : files_)
      if (p.created && FolderOf(p.path) == folder && !failed(p.owner)) failures.push_back({p.owner, p.path, error});
  }
  for (const Failure& f : failures) TakeBack(f.owner);
  files_.clear();
  return failures;
}

std::optional<AppendSyncs::Failure> AppendSyncs::Flush(int owner, const std::string& path, bool entryToo) {
  for (Pending& p : files_) {
    if (p.owner != owner || p.path != path || p.flushed == p.sizeAfter) continue;
    bool ours = false;
    int error = FlushFile(p, ours);
    if (error == 0 && entryToo && ours && p.created && !p.entryFlushed) {
      if (SyncFolderEntries(FolderOf(p.path)))
        p.entryFlushed = true;
      else
        error = errno;
    }
    if (error != 0) {
      const Failure failure{owner, p.path, error};
      TakeBack(owner);
      std::erase_if(files_, [owner](const Pending& f) { return f.owner == owner; });
      return failure;
    }
    p.flushed = p.sizeAfter;
  }
  return std::nullopt;
}

// What the owner appended since the last commit and did not flush leaves
// its files again. What Flush put on the disk stays: the owner may have
// written from it already (the month hours of records that went in behind
// a station's newest one), and a power cut would have kept it too. A file
// it created stays only once its folder entry is on the disk as well.
void AppendSyncs::TakeBack(int owner) {
  for (const Pending& p : files_) {
    struct stat st {};
    if (p.owner != owner || ::stat(p.path.c_str(), &st) != 0 || !SameFile(st, p.device, p.inode)) continue;
    const bool durable = p.flushed >= 0 && (!p.created || p.entryFlushed);
    if (p.created && !durable) {
      ::unlink(p.path.c_str());
      continue;
    }
    const int64_t keep = durable ? p.flushed : p.sizeBefore;
    if (keep >= p.sizeAfter) continue;
    const int fd = ::open(p.path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) continue;
    if (::ftruncate(fd, static_cast<off_t>(keep)) == 0) ::fdatasync(fd);
    ::close(fd);
  }
}

}  // namespace orvane::platform
