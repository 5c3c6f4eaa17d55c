#include "platform/FileBusy.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace orvane::platform {

bool IsFileOpenElsewhere(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  // Another holder's write lease (a file server's lock on behalf of a
  // client, for one) refuses even this open rather than make it wait.
  if (fd < 0) return errno == EWOULDBLOCK || errno == EAGAIN;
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
