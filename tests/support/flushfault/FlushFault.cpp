// fdatasync, fsync, the calls that change a folder's names (unlink, rmdir,
// rename, renameat2) and those that open a file (open, openat) in the test
// program itself: they come ahead of the C library's, fail as the scopes
// of FlushFault.h say, note what ScopedFlushRecorder keeps, call the
// hooks, and otherwise pass the call on.
#include "FlushFault.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

namespace {

// Each scope below owns one group of these globals (here ScopedFlushFailure), so a second live
// scope of one kind replaces the first one's settings and either destructor clears them.
std::string failingName;
int failingError = 0;
int failed = 0;
// Every fdatasync counts, failed ones included; nothing resets it.
int flushes = 0;
bool recording = false;
// File name to the bytes it held at its last recorded flush; a later flush of the same name
// overwrites them, and the map outlives the recorder.
std::map<std::string, std::string> flushed;
std::function<void(const std::string&)> hook;
constexpr std::string_view kReplaceSuffix = ".orvane-tmp";
std::string lockedName;
int lockedError = 0;
int lockedFailed = 0;
bool noReplaceUnsupported = false;
std::string folderFailingName;
int folderFailingError = 0;
int folderFailingLeft = 0;  // -1: every one
int folderFailed = 0;
std::function<void(const std::string&, const std::string&)> nameHook;
std::string openFailingName;
int openFailingError = 0;
int openFailingKth = 0;  // 0: every one
int openFolderCalls = 0;
int openFailed = 0;

void BeforeNameChange(const char* call, const char* path) {
  if (nameHook) nameHook(call, path ? path : "");
}

// The last part of a path, a trailing separator left aside.
std::string_view LastName(std::string_view p) {
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  // "/data/out/" gives "out"; a bare name comes back whole.
  const size_t slash = p.rfind('/');
  return slash == std::string_view::npos ? p : p.substr(slash + 1);
}

bool Locked(const char* path) {
  if (lockedName.empty() || !path) return false;
  // Only the last name is compared, so the file is locked in any folder.
  return LastName(path) == lockedName;
}

// Whether this open of a folder is one to fail; errno set when it is.
bool FolderOpenFails(const char* path, int flags) {
  // Only opens that ask for O_DIRECTORY of a folder with that last name count toward kth.
  if (openFailingName.empty() || !path || (flags & O_DIRECTORY) == 0 || LastName(path) != openFailingName) return false;
  ++openFolderCalls;
  // With kth 2 the first matching open passes, the second fails and the third passes; kth 0 fails
  // each one.
  if (openFailingKth != 0 && openFolderCalls != openFailingKth) return false;
  ++openFailed;
  errno = openFailingError;
  return true;
}

// The mode argument of an open that creates a file.
mode_t ModeOf(int flags, va_list args) {
  // O_TMPFILE includes the O_DIRECTORY bits, so all of them must be set; otherwise a plain folder
  // open would read a mode argument the caller never passed.
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

std::string PathOf(int fd) {
  char link[PATH_MAX];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  // readlink writes no terminating null, so its returned length bounds the string; on failure the
  // path is empty, and NameOf gives "" too.
  const ssize_t n = ::readlink(self.c_str(), link, sizeof link - 1);
  if (n <= 0) return {};
  return std::string(link, static_cast<size_t>(n));
}

std::string NameOf(int fd) {
  const std::string path = PathOf(fd);
  return path.substr(path.rfind('/') + 1);
}

// The file's bytes, read through its path (the flushed descriptor may be
// open for writing only), under its name; a replacement's temporary file
// under the name of the file it replaces. A folder is no file to keep.
void Record(int fd) {
  struct stat st {};
  // fsync of a folder reaches here too; only regular files are kept, and a path that cannot be
  // opened records nothing.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return;
  const std::string path = PathOf(fd);
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::string name = path.substr(path.rfind('/') + 1);
  // "data.csv.orvane-tmp" is kept as "data.csv"; a name that is only the suffix stays as it is.
  if (name.size() > kReplaceSuffix.size() &&
      name.compare(name.size() - kReplaceSuffix.size(), std::string::npos, kReplaceSuffix) == 0)
    name.resize(name.size() - kReplaceSuffix.size());
  flushed[name] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BeforeFlush(int fd) {
  if (!hook) return;
  struct stat st {};
  // The hook sees only regular files, by last name, before the flush is counted or failed.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) hook(NameOf(fd));
}

}  // namespace

extern "C" int fdatasync(int fd) {
  BeforeFlush(fd);
  ++flushes;
  // A failing flush returns before recording and before the real call, so its bytes never reach
  // flushed.
  if (!failingName.empty() && NameOf(fd) == failingName) {
    ++failed;
    errno = failingError;
    return -1;
  }
  if (recording) Record(fd);
  // RTLD_NEXT finds the C library's definition behind this one; it is looked up once, on first
  // use.
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  return real(fd);
}

extern "C" int fsync(int fd) {
  BeforeFlush(fd);
  struct stat st {};
  // Folder flushes reach the name hook as "sync" and may fail; a file's fsync is never failed
  // here, since only fdatasync checks failingName.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    if (nameHook) nameHook("sync", PathOf(fd));
    if (!folderFailingName.empty() && folderFailingLeft != 0 && NameOf(fd) == folderFailingName) {
      // A positive count is used up one failure at a time down to 0; -1 never decreases, so every
      // flush fails.
      if (folderFailingLeft > 0) --folderFailingLeft;
      ++folderFailed;
      errno = folderFailingError;
      return -1;
    }
  }
  if (recording) Record(fd);
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  return real(fd);
}

extern "C" int unlink(const char* path) {
  BeforeNameChange("unlink", path);
  if (Locked(path)) {
    ++lockedFailed;
    errno = lockedError;
    return -1;
  }
  static const auto real = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "unlink"));
  return real(path);
}

extern "C" int rmdir(const char* path) {
  BeforeNameChange("rmdir", path);
  static const auto real = reinterpret_cast<int (*)(const char*)>(dlsym(RTLD_NEXT, "rmdir"));
  return real(path);
}

extern "C" int rename(const char* from, const char* to) {
  BeforeNameChange("rename", from);
  if (Locked(from)) {
    ++lockedFailed;
    errno = lockedError;
    return -1;
  }
  static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
  return real(from, to);
}

extern "C" int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) {
  // Reported under the same call name as rename, so hooks treat both alike.
  BeforeNameChange("rename", from);
  if (Locked(from)) {
    ++lockedFailed;
    errno = lockedError;
    return -1;
  }
  // Acts like a system without RENAME_NOREPLACE: EINVAL, but only when that flag is asked for.
  if (noReplaceUnsupported && (flags & RENAME_NOREPLACE)) {
    errno = EINVAL;
    return -1;
  }
  static const auto real =
      reinterpret_cast<int (*)(int, const char*, int, const char*, unsigned int)>(dlsym(RTLD_NEXT, "renameat2"));
  return real(fromFolder, from, toFolder, to, flags);
}

// The program opens its folders through open and openat (not their 64-bit
// names, which only code built for large files on 32 bits calls).
extern "C" int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  // The mode is read before the check; a failed open returns -1 with errno set by FolderOpenFails.
  if (FolderOpenFails(path, flags)) return -1;
  static const auto real = reinterpret_cast<int (*)(const char*, int, ...)>(dlsym(RTLD_NEXT, "open"));
  // The mode is passed even when no file is created, as 0.
  return real(path, flags, mode);
}

extern "C" int openat(int folder, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  if (FolderOpenFails(path, flags)) return -1;
  static const auto real = reinterpret_cast<int (*)(int, const char*, int, ...)>(dlsym(RTLD_NEXT, "openat"));
  return real(folder, path, flags, mode);
}

namespace orvane::test {

ScopedFlushFailure::ScopedFlushFailure(std::string fileName, int error) {
  // Resetting the count makes Failed() report only this scope's failures.
  failingName = std::move(fileName);
  failingError = error;
  failed = 0;
}

ScopedFlushFailure::~ScopedFlushFailure() { failingName.clear(); }

int ScopedFlushFailure::Failed() const { return failed; }

int Flushes() { return flushes; }

ScopedFlushRecorder::ScopedFlushRecorder() {
  // Bytes kept by an earlier recorder are dropped when a new one starts.
  flushed.clear();
  recording = true;
}

ScopedFlushRecorder::~ScopedFlushRecorder() { recording = false; }

ScopedFlushHook::ScopedFlushHook(std::function<void(const std::string& name)> before) { hook = std::move(before); }

ScopedFlushHook::~ScopedFlushHook() { hook = nullptr; }

const std::map<std::string, std::string>& ScopedFlushRecorder::Flushed() const { return flushed; }

ScopedRemoveFailure::ScopedRemoveFailure(std::string fileName, int error) {
  lockedName = std::move(fileName);
  lockedError = error;
  lockedFailed = 0;
}

ScopedRemoveFailure::~ScopedRemoveFailure() { lockedName.clear(); }

int ScopedRemoveFailure::Failed() const { return lockedFailed; }

ScopedNoReplaceUnsupported::ScopedNoReplaceUnsupported() { noReplaceUnsupported = true; }

ScopedNoReplaceUnsupported::~ScopedNoReplaceUnsupported() { noReplaceUnsupported = false; }

ScopedFolderFlushFailure::ScopedFolderFlushFailure(std::string folderName, int error, int times) {
  folderFailingName = std::move(folderName);
  folderFailingError = error;
  // Any negative times becomes -1, failing every flush; 0 fails none.
  folderFailingLeft = times < 0 ? -1 : times;
  folderFailed = 0;
}

ScopedFolderFlushFailure::~ScopedFolderFlushFailure() { folderFailingName.clear(); }

int ScopedFolderFlushFailure::Failed() const { return folderFailed; }

ScopedFolderOpenFailure::ScopedFolderOpenFailure(std::string folderName, int error, int kth) {
  openFailingName = std::move(folderName);
  openFailingError = error;
  openFailingKth = kth;
  // The call count restarts, so kth counts from this scope's start.
  openFolderCalls = 0;
  openFailed = 0;
}

ScopedFolderOpenFailure::~ScopedFolderOpenFailure() { openFailingName.clear(); }

int ScopedFolderOpenFailure::Failed() const { return openFailed; }

ScopedNameHook::ScopedNameHook(std::function<void(const std::string& call, const std::string& path)> before) {
  nameHook = std::move(before);
}

ScopedNameHook::~ScopedNameHook() { nameHook = nullptr; }

}  // namespace orvane::test
