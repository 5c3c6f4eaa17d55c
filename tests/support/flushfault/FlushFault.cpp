// fdatasync in the test program itself: it comes ahead of the C library's,
// fails as ScopedFlushFailure says, notes what ScopedFlushRecorder keeps,
// and otherwise passes the call on.
#include "FlushFault.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <fstream>
#include <iterator>

namespace {

std::string failingName;
int failingError = 0;
int failed = 0;
int flushes = 0;
bool recording = false;
std::map<std::string, std::string> flushed;

std::string PathOf(int fd) {
  char link[PATH_MAX];
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t n = ::readlink(self.c_str(), link, sizeof link - 1);
  if (n <= 0) return {};
  return std::string(link, static_cast<size_t>(n));
}

std::string NameOf(int fd) {
  const std::string path = PathOf(fd);
  return path.substr(path.rfind('/') + 1);
}

// The file's bytes, read through its path (the flushed descriptor may be
// open for writing only).
void Record(int fd) {
  const std::string path = PathOf(fd);
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  flushed[path.substr(path.rfind('/') + 1)] =
      std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int fdatasync(int fd) {
  ++flushes;
  if (!failingName.empty() && NameOf(fd) == failingName) {
    ++failed;
    errno = failingError;
    return -1;
  }
  if (recording) Record(fd);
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

ScopedFlushRecorder::ScopedFlushRecorder() {
  flushed.clear();
  recording = true;
}

ScopedFlushRecorder::~ScopedFlushRecorder() { recording = false; }

const std::map<std::string, std::string>& ScopedFlushRecorder::Flushed() const { return flushed; }

}  // namespace orvane::test
