// fdatasync in the test program itself: it comes ahead of the C library's,
// fails as ScopedFlushFailure says and otherwise passes the call on.
#include "FlushFault.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

namespace {

std::string failingName;
int failingError = 0;
int failed = 0;
int flushes = 0;

std::string NameOf(int fd) {
  char link[PATH_MAX];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(self.c_str(), link, sizeof link - 1);
  if (n <= 0) return {};
  const std::string path(link, static_cast<size_t>(n));
  return path.substr(path.rfind('/') + 1);
}

}  // namespace

extern "C" int fdatasync(int fd) {
  ++flushes;
  if (!failingName.empty() && NameOf(fd) == failingName) {
    ++failed;
    errno = failingError;
    return -1;
  }
  static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  return real(fd);
}

namespace orvane::test {

ScopedFlushFailure::ScopedFlushFailure(std::string fileName, int error) {
  failingName = std::move(fileName);
  failingError = error;
  failed = 0;
}

ScopedFlushFailure::~ScopedFlushFailure() { failingName.clear(); }

int ScopedFlushFailure::Failed() const { return failed; }

int Flushes() { return flushes; }

}  // namespace orvane::test
