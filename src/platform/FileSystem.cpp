/*
 * Thin wrappers over POSIX calls that report failure as nullopt, false or an errno value and never
 * throw. WriteWholeFile takes the longest path: a non-regular target is written in place, and
 * anything else goes through ReplaceFileAtomic on the link-resolved file. A failure becomes a
 * WriteFailure, whose folder is filled in only when that folder's permissions are the cause.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/AtomicFile.h"
#include "platform/SystemErrors.h"

namespace orvane::platform {

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Open failure, for a missing or unreadable file; an empty file gives an empty string, not
  // nullopt.
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return ss.str();
}

std::optional<std::string> ReadWholeFile(const std::string& path, int& error) {
  error = 0;
  // A folder opens here under O_RDONLY; its EISDIR comes from the first read below.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = errno;
    return std::nullopt;
  }
  std::string bytes;
  char chunk[4096];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      error = errno;
      ::close(fd);
      return std::nullopt;
    }
    bytes.append(chunk, static_cast<size_t>(n));
  }
  ::close(fd);
  return bytes;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void MakeDirectories(const std::string& path) {
  std::string prefix;
  size_t i = 0;
  // Each separator ends a prefix that is made in turn: "/a/b" tries "/a" then "/a/b". The empty
  // prefix before a leading "/" is skipped, and an existing folder just fails with EEXIST.
  while (i <= path.size()) {
    size_t j = path.find(kPathSeparator, i);
    if (j == std::string::npos) j = path.size();
    prefix = path.substr(0, j);
    if (!prefix.empty()) ::mkdir(prefix.c_str(), 0755);
    i = j + 1;
  }
}

bool RemoveFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

int RemoveFileOrError(const std::string& path) { return ::unlink(path.c_str()) == 0 ? 0 : errno; }

int RenameFile(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int RenameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  // EINVAL or ENOSYS means the file system or kernel cannot refuse in the rename, so existence is
  // checked first; lstat makes even a dangling link at `to` count as present.
  if (errno != EINVAL && errno != ENOSYS) return errno;
  struct stat st {};
  if (::lstat(to.c_str(), &st) == 0) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

namespace {

bool SyncOpenedFolder(int fd) {
  const bool ok = ::fsync(fd) == 0 || errno == EINVAL;  // a file system without folder sync
  // fsync's errno is kept across close, so the caller sees why the flush failed.
  const int code = errno;
  ::close(fd);
  errno = code;
  return ok;
}

}  // namespace

bool SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  return fd >= 0 && SyncOpenedFolder(fd);
}

bool SyncFolderEntries(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) return SyncOpenedFolder(fd);
  // Only a folder this program may not read is past its reach; a folder it
  // could not open for any other reason (a disk error, no descriptor left,
  // the folder gone) was not flushed.
  return errno == EACCES || errno == EPERM;
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind(kPathSeparator);
  // Examples: "a.txt" gives ".", "/a.txt" gives "/", and "d/e/a.txt" gives "d/e".
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string(1, kPathSeparator) : path.substr(0, slash);
}

namespace {

bool Failed(WriteFailure& failure, int error, std::string folder = {}) {
  failure.cause = ErrorCause(error);
  failure.folder = std::move(folder);
  // Always false, so a caller can return its result directly.
  return false;
}

// A device or a pipe takes the bytes where it is.
bool WriteInPlace(const std::string& path, std::string_view bytes, WriteFailure& failure) {
  // No O_CREAT, so only an existing device or pipe is written this way.
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return Failed(failure, errno);
  int error = 0;
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0 && error == 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno != EINTR) error = errno;
    } else if (n == 0) {
      // A write that takes no bytes would repeat forever; it is reported as a full disk.
      error = ENOSPC;
    } else {
      p += n;
      left -= static_cast<size_t>(n);
    }
  }
  // A failed close counts only when every write succeeded, and EINTR from close is not counted as
  // a failure.
  if (::close(fd) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0) return true;
  return Failed(failure, error);
}

// The folder a replacement makes its file in (and renames it in) may be
// written by this program.
bool FolderWritable(const std::string& folder) { return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0; }

// The file a replacement of `path` takes: a link is followed, so that the
// link stays and the file it names gets the new bytes.
std::string ReplacedFile(const std::string& path) {
  struct stat st {};
  // A non-link, or a path that cannot be looked at, is its own target.
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  char* real = ::realpath(path.c_str(), nullptr);
  // realpath resolves the whole chain; a dangling link leaves the link's own path as the target.
  if (!real) return path;
  std::string target = real;
  std::free(real);
  return target;
}

}  // namespace

std::string WriteFailure::Text() const {
  std::string text = "(" + cause + ")";
  if (!folder.empty()) text += "\r\nフォルダ " + folder + " に書き込めるようにしてください。";
  return text;
}

bool WriteWholeFile(const std::string& path, std::string_view bytes, WriteFailure& failure) {
  struct stat st {};
  const bool exists = ::stat(path.c_str(), &st) == 0;
  // stat follows links, so a link to a device is also written in place; a missing path falls
  // through and is created.
  if (exists && !S_ISREG(st.st_mode)) return WriteInPlace(path, bytes, failure);
  const std::string target = ReplacedFile(path);
  int error = 0;
  if (!ReplaceFileAtomic(target, bytes, &error)) {
    // A failure without an errno is reported as EIO, so the cause text has something to name.
    if (error == 0) error = EIO;
    const std::string folder = FolderOf(target);
    // The folder is named only for a permission error when the folder itself is not writable under
    // the effective ids.
    const bool folderLocked = (error == EACCES || error == EPERM) && !FolderWritable(folder);
    return Failed(failure, error, folderLocked ? folder : std::string());
  }
  // The new file keeps the permissions of the one it replaced.
  if (exists) ::chmod(target.c_str(), st.st_mode & 07777);
  return true;
}

std::optional<FileStamp> ReadFileStamp(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  if (::access(path.c_str(), R_OK) != 0) return std::nullopt;
  // Seconds and nanoseconds become one count: tv_sec 2 with tv_nsec 5 gives 2000000005.
  return FileStamp{static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                   static_cast<int64_t>(st.st_size)};
}

std::vector<std::string> ListFiles(const std::string& folder) {
  std::vector<std::string> names;
  DIR* d = ::opendir(folder.c_str());
  if (!d) return names;
  while (dirent* e = ::readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    // stat follows links, so a link to a regular file is listed; the order is readdir's, not
    // sorted.
    if (FileExists(folder + kPathSeparator + n)) names.push_back(n);
  }
  ::closedir(d);
  return names;
}

std::string ProgramFolder() {
  if (const char* h = std::getenv("ORVANE_HOME"); h && *h) {
    std::string p = h;
    while (p.size() > 1 && p.back() == kPathSeparator) p.pop_back();
    return p;
  }
  char buf[PATH_MAX];
  // readlink writes no terminating NUL, so n is used as the length.
  ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n <= 0) return ".";
  std::string exe(buf, static_cast<size_t>(n));
  auto slash = exe.rfind(kPathSeparator);
  // An executable in the root folder gives "/".
  return slash == std::string::npos || slash == 0 ? std::string("/") : exe.substr(0, slash);
}

}  // namespace orvane::platform
