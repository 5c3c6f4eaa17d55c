#pragma once
// pluvet-sim's main loop: one port per group (and per maintenance console),
// bytes in to the simulation behind it, timed bytes out, port losses and
// reopening.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/Config.h"
#include "sim/ConsoleSim.h"
#include "sim/GroupSim.h"
#include "sim/OutputSchedule.h"
#include "sim/Port.h"

namespace orvane::sim {

class SimRunner {
 public:
  SimRunner(const SimConfig& config, std::ostream& out, std::ostream& log);
  ~SimRunner();

  // Opens every port and prints "GROUP <n> <path>" and "CONSOLE <g>.<s> <path>"
  // lines, then "READY".
  bool Start(std::string& error);
  // Also stop when the reader of `fd` (a pipe or socket we write to) is gone.
  void WatchReader(int fd) { readerFd_ = fd; }
  // Runs until `stop` becomes true.
  void Run(const std::atomic<bool>& stop);

 private:
  struct Lane {
    std::string label;  // "GROUP 1" or "CONSOLE 1.3", as printed
    int group = 0;
    std::string device;
    std::string link;
    int baud = 4800;
    std::unique_ptr<GroupSim> radio;      // a group's radio modem and stations, or
    std::unique_ptr<ConsoleSim> console;  // one station's maintenance console
    std::unique_ptr<Port> port;
    OutputSchedule schedule;
    Bytes unsent;  // taken from the schedule but not yet accepted by the line
    std::optional<std::int64_t> reopenAtUs;

    Lane(std::string l, int g, std::string d, std::string k, int b, bool pace)
        : label(std::move(l)), group(g), device(std::move(d)), link(std::move(k)), baud(b), schedule(pace, b) {}
  };

  std::int64_t NowUs() const;
  std::int64_t BaseNow() const;
  bool OpenPort(Lane& lane, std::string& error);
  void ClosePort(Lane& lane);
  void Serve(Lane& lane);
  // Prints the events of `result` and queues its writes; false when it
  // closed the port.
  bool Deliver(Lane& lane, const GroupOutput& result);
  void Flush(Lane& lane);

  SimConfig config_;
  std::ostream& out_;
  std::ostream& log_;
  std::chrono::steady_clock::time_point started_;
  std::vector<std::unique_ptr<Lane>> lanes_;
  int readerFd_ = -1;
};

}  // namespace orvane::sim
