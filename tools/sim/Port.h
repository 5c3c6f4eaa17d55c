#pragma once
// A group's end of the line: the master side of a new pseudo-terminal
// (the PC opens the slave path) or a serial device. Non-blocking.
#include <cstdint>
#include <memory>
#include <string>

#include "sim/Bytes.h"

namespace orvane::sim {

class Port {
 public:
  // A new pseudo-terminal in raw mode; `Path` is the slave the PC opens.
  static std::unique_ptr<Port> OpenPty(std::string& error);
  // A serial device set to raw `baud` (4800 or 9600), 8 data bits, 2 stop bits.
  static std::unique_ptr<Port> OpenDevice(const std::string& device, int baud, std::string& error);

  ~Port();
  Port(const Port&) = delete;
  Port& operator=(const Port&) = delete;

  int Fd() const { return fd_; }
  const std::string& Path() const { return path_; }

  // Bytes waiting (possibly none); -1 when the line is gone for good.
  long Read(std::uint8_t* buffer, std::size_t size);
  // Writes what the line takes now; returns how many bytes went out.
  std::size_t Write(const std::uint8_t* data, std::size_t size);

 private:
  Port(int fd, int keepOpenFd, std::string path) : fd_(fd), keepOpenFd_(keepOpenFd), path_(std::move(path)) {}

  int fd_;
  int keepOpenFd_;  // our own slave descriptor: the PC closing its side is no hang-up
  std::string path_;
};

}  // namespace orvane::sim
