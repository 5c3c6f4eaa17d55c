// A disk that fills up, for the end-to-end tests: preloaded into the
// program (LD_PRELOAD), it lets writes into one folder succeed until a
// budget of bytes is spent and then fails them with ENOSPC, as a full file
// system does. Nothing else changes: reads, renames, other folders.
//
//   ORVANE_TEST_FULL_FOLDER  the folder (a path prefix) whose files fill up
//   ORVANE_TEST_FULL_AFTER   bytes written there before the disk is full
//                            (default 0: full from the start)
//   ORVANE_TEST_FULL_FLUSH   the name of a file in that folder whose every
//                            flush (fdatasync) fails with ENOSPC, as on a
//                            disk that is found full only when the data
//                            goes out; its writes do not fail then
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kMaxFd = 4096;
bool watched[kMaxFd];
long long budget = -1;  // read on first use

template <typename F>
F Next(const char* name) {
  return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

bool InFullFolder(const char* path) {
  const char* folder = std::getenv("ORVANE_TEST_FULL_FOLDER");
  return folder && *folder && path && std::strncmp(path, folder, std::strlen(folder)) == 0;
}

void Note(int fd, const char* path, int flags) {
  if (fd >= 0 && fd < kMaxFd) watched[fd] = (flags & (O_WRONLY | O_RDWR)) != 0 && InFullFolder(path);
}

bool Spend(int fd, size_t bytes) {
  if (fd < 0 || fd >= kMaxFd || !watched[fd]) return true;
  if (budget < 0) {
    const char* after = std::getenv("ORVANE_TEST_FULL_AFTER");
    budget = after ? std::atoll(after) : 0;
  }
  if (static_cast<long long>(bytes) > budget) {
    budget = 0;
    return false;
  }
  budget -= static_cast<long long>(bytes);
  return true;
}

mode_t ModeOf(int flags, va_list args) { return (flags & (O_CREAT | O_TMPFILE)) ? va_arg(args, mode_t) : 0; }

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  static auto real = Next<int (*)(const char*, int, ...)>("open");
  const int fd = real(path, flags, mode);
  Note(fd, path, flags);
  return fd;
}

int open64(const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  static auto real = Next<int (*)(const char*, int, ...)>("open64");
  const int fd = real(path, flags, mode);
  Note(fd, path, flags);
  return fd;
}

int openat(int dir, const char* path, int flags, ...) {
  va_list args;
  va_start(args, flags);
  const mode_t mode = ModeOf(flags, args);
  va_end(args);
  static auto real = Next<int (*)(int, const char*, int, ...)>("openat");
  const int fd = real(dir, path, flags, mode);
  Note(fd, path, flags);
  return fd;
}

ssize_t write(int fd, const void* bytes, size_t count) {
  static auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (!Spend(fd, count)) {
    errno = ENOSPC;
    return -1;
  }
  return real(fd, bytes, count);
}

int fdatasync(int fd) {
  static auto real = Next<int (*)(int)>("fdatasync");
  const char* name = std::getenv("ORVANE_TEST_FULL_FLUSH");
  if (name && *name && fd >= 0) {
    char link[4096];
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(self.c_str(), link, sizeof link - 1);
    if (n > 0) {
      const std::string path(link, static_cast<size_t>(n));
      if (InFullFolder(path.c_str()) && path.substr(path.rfind('/') + 1) == name) {
        errno = ENOSPC;
        return -1;
      }
    }
  }
  return real(fd);
}

int close(int fd) {
  static auto real = Next<int (*)(int)>("close");
  if (fd >= 0 && fd < kMaxFd) watched[fd] = false;
  return real(fd);
}

}  // extern "C"
