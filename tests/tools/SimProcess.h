#pragma once
// pluvet-sim started as a child process, its stdout read line by line, and
// a port opened the way the collector opens it. Reads give up after a
// generous deadline so that a broken simulator fails a test instead of
// hanging it; no test measures time.
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "sim/Bytes.h"

namespace orvane::sim::testing {

constexpr int kDeadlineMs = 10000;

class SimProcess {
 public:
  explicit SimProcess(const std::vector<std::string>& args, bool exitWithParent = true) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(pipeFds[1], STDOUT_FILENO);
      close(pipeFds[0]);
      close(pipeFds[1]);
      std::vector<char*> argv;
      std::string exe = PLUVET_SIM_EXE;
      argv.push_back(exe.data());
      std::vector<std::string> copy = args;
      if (exitWithParent) copy.push_back("--exit-with-parent");
      for (auto& a : copy) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(exe.c_str(), argv.data());
      _exit(127);
    }
    close(pipeFds[1]);
    out_ = pipeFds[0];
  }

  ~SimProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      int status = 0;
      waitpid(pid_, &status, 0);
    }
    if (out_ >= 0) close(out_);
  }

  // Stops reading its output; true when the simulator then ends by itself.
  bool CloseOutputAndWaitForExit() {
    close(out_);
    out_ = -1;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
      }
      usleep(20000);
    }
    return false;
  }

  // The next stdout line, or "" at the deadline or end of output.
  std::string Line() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
    for (;;) {
      const auto nl = buffer_.find('\n');
      if (nl != std::string::npos) {
        std::string line = buffer_.substr(0, nl);
        buffer_.erase(0, nl + 1);
        return line;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return "";
      pollfd p{out_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return "";
      char chunk[256];
      const ssize_t n = read(out_, chunk, sizeof chunk);
      if (n <= 0) return "";
      buffer_.append(chunk, static_cast<std::size_t>(n));
    }
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  std::string buffer_;
};

// The collector's side of a group's port.
class PortSide {
 public:
  explicit PortSide(const std::string& path) {
    fd_ = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd_ < 0) return;
    termios tio{};
    tcgetattr(fd_, &tio);
    cfmakeraw(&tio);
    tcsetattr(fd_, TCSANOW, &tio);
  }
  ~PortSide() {
    if (fd_ >= 0) close(fd_);
  }
  bool IsOpen() const { return fd_ >= 0; }

  void Send(const Bytes& bytes) const {
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
      if (n > 0) {
        done += static_cast<std::size_t>(n);
      } else {
        pollfd p{fd_, POLLOUT, 0};
        poll(&p, 1, 100);
      }
    }
  }
  void Send(const std::string& text) const { Send(Bytes(text.begin(), text.end())); }

  // Reads until `enough` says the bytes so far suffice; false at the deadline or hang-up.
  template <typename Enough>
  bool ReadUntil(Bytes& got, Enough enough) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kDeadlineMs);
    while (!enough(got)) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      pollfd p{fd_, POLLIN, 0};
      if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
      std::uint8_t chunk[512];
      const ssize_t n = read(fd_, chunk, sizeof chunk);
      if (n > 0) {
        got.insert(got.end(), chunk, chunk + n);
      } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
        return false;
      }
    }
    return true;
  }

  // Whether the other side has hung up (the pseudo-terminal's master is gone).
  bool HungUp() const {
    pollfd p{fd_, POLLIN, 0};
    if (poll(&p, 1, kDeadlineMs) <= 0) return false;
    if (p.revents & POLLHUP) return true;
    std::uint8_t b;
    const ssize_t n = read(fd_, &b, 1);
    return n == 0 || (n < 0 && errno == EIO);
  }

 private:
  int fd_ = -1;
};

}  // namespace orvane::sim::testing
