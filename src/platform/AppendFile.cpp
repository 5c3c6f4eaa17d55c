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

bool Fail(int* error, int code) {
  if (error) *error = code;
  return false;
}

}  // namespace

std::optional<FileIdentity> ReadFileIdentity(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return IdentityOf(st);
}

std::optional<std::string> ReadFileTail(const std::string& path, size_t count) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> tail;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    const size_t size = static_cast<size_t>(st.st_size);
    const size_t n = size < count ? size : count;
    std::string bytes(n, '\0');
    size_t got = 0;
    while (got < n) {
      const ssize_t r = ::pread(fd, bytes.data() + got, n - got, static_cast<off_t>(size - n + got));
      if (r < 0 && errno == EINTR) continue;
      if (r <= 0) break;
      got += static_cast<size_t>(r);
    }
    if (got == n) tail = std::move(bytes);
  }
  ::close(fd);
  return tail;
}

bool AppendToFile(const std::string& path, std::string_view bytes, int* error, FileIdentity* identity) {
  if (error) *error = 0;
  const bool existed = ReadFileIdentity(path).has_value();
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, errno);
  struct stat before {};
  if (::fstat(fd, &before) != 0) {
    const int code = errno;
    ::close(fd);
    return Fail(error, code);
  }
  bool ok = WriteAll(fd, bytes) && ::fdatasync(fd) == 0;
  int code = ok ? 0 : errno;
  struct stat after {};
  if (ok && ::fstat(fd, &after) != 0) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    // Nothing of a failed append stays: the file ends where it ended.
    if (::ftruncate(fd, before.st_size) == 0) ::fdatasync(fd);
  }
  if (::close(fd) != 0 && ok) {
    ok = false;
    code = errno;
  }
  if (!ok) {
    if (!existed) ::unlink(path.c_str());
    return Fail(error, code);
  }
  if (!existed) {
    const int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      const bool synced = ::fsync(dir) == 0 || errno == EINVAL;
      code = errno;
      ::close(dir);
      if (!synced) return Fail(error, code);
    }
  }
  if (identity) *identity = IdentityOf(after);
  return true;
}

}  // namespace orvane::platform
