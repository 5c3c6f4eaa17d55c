/*
 * Opens the line a group's simulation talks through and wraps its descriptor in a Port. OpenPty
 * makes a pseudo-terminal, sets its slave raw, keeps the slave open and uses the master for
 * traffic; OpenDevice opens a serial device directly. Each failure path closes what it opened and
 * fills `error`. Read and Write never block.
 */
#include "sim/Port.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace orvane::sim {
namespace {

std::string Errno(const std::string& what) { return what + ": " + std::strerror(errno); }

bool MakeRaw(int fd, speed_t speed) {
  termios tio{};
  if (tcgetattr(fd, &tio) != 0) return false;
  cfmakeraw(&tio);
  // CLOCAL ignores modem control lines, CREAD enables the receiver and CSTOPB selects two stop
  // bits.
  tio.c_cflag |= CLOCAL | CREAD | CSTOPB;
  // With both zero, a read returns at once with whatever is waiting, possibly nothing.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  // B0 leaves the current speeds as they are; the pseudo-terminal passes it.
  if (speed != B0) {
    cfsetispeed(&tio, speed);
    cfsetospeed(&tio, speed);
  }
  return tcsetattr(fd, TCSANOW, &tio) == 0;
}

}  // namespace

std::unique_ptr<Port> Port::OpenPty(std::string& error) {
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  if (master < 0) {
    error = Errno("posix_openpt");
    return nullptr;
  }
  if (grantpt(master) != 0 || unlockpt(master) != 0) {
    error = Errno("grantpt/unlockpt");
    close(master);
    return nullptr;
  }
  char name[256];
  if (ptsname_r(master, name, sizeof name) != 0) {
    error = Errno("ptsname");
    close(master);
    return nullptr;
  }
  const int slave = open(name, O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (slave < 0 || !MakeRaw(slave, B0)) {
    error = Errno(std::string("open ") + name);
    if (slave >= 0) close(slave);
    close(master);
    return nullptr;
  }
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  return std::unique_ptr<Port>(new Port(master, slave, name));
}

std::unique_ptr<Port> Port::OpenDevice(const std::string& device, int baud, std::string& error) {
  const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) {
    error = Errno("open " + device);
    return nullptr;
  }
  // Any baud other than 9600 gives 4800.
  if (!MakeRaw(fd, baud == 9600 ? B9600 : B4800)) {
    error = Errno("set up " + device);
    close(fd);
    return nullptr;
  }
  return std::unique_ptr<Port>(new Port(fd, -1, device));
}

Port::~Port() {
  if (keepOpenFd_ >= 0) close(keepOpenFd_);
  if (fd_ >= 0) close(fd_);
}

long Port::Read(std::uint8_t* buffer, std::size_t size) {
  const ssize_t n = read(fd_, buffer, size);
  if (n > 0) return static_cast<long>(n);
  if (n == 0) return 0;
  // An empty non-blocking line and an interrupted call both report 0, as does end of file, so only
  // other errors give -1.
  return (errno == EAGAIN || errno == EINTR) ? 0 : -1;
}

std::size_t Port::Write(const std::uint8_t* data, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd_, data + done, size - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // Stops at the first write that takes nothing, including a full non-blocking line, and the
      // caller keeps the rest.
      break;
    }
  }
  return done;
}

}  // namespace orvane::sim
