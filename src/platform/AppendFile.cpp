#include "platform/AppendFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind(kPathSeparator);
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string(1, kPathSeparator) : path.substr(0, slash);
}

}  // namespace

std::optional<FileIdentity> ReadFileIdentity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return IdentityOf(st);
}

AppendOutcome AppendToFile(const std::string& path, std::string_view bytes, std::string_view firstLines) {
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
  ok = ok && (!out.created || WriteAll(fd, firstLines)) && WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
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
  if (out.created) {
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
      code = errno;
      ::close(dir);
      if (!synced) {
        out.error = code;
        return out;
      }
    }
  }
  out.ok = true;
  out.identity = IdentityOf(after);
  return out;
}

}  // namespace orvane::platform
