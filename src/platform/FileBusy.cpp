#include "platform/FileBusy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::platform {

bool IsFileOpenElsewhere(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  // A write lease is granted only while no other descriptor has the file
  // open; it is released at once, so nobody else is ever kept waiting.
  bool busy = false;
  if (::fcntl(fd, F_SETLEASE, F_WRLCK) == 0) {
    ::fcntl(fd, F_SETLEASE, F_UNLCK);
  } else {
    busy = errno == EAGAIN || errno == EBUSY;
  }
  ::close(fd);
  return busy;
}

}  // namespace orvane::platform
