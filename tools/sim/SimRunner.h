#pragma once
// pluvet-sim's main loop: one port per group, bytes in to the group's
// simulation, timed bytes out, port losses and reopening.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/Config.h"
#include "sim/GroupSim.h"
#include "sim/OutputSchedule.h"
#include "sim/Port.h"

namespace orvane::sim {

class SimRunner {
 public:
  SimRunner(const SimConfig& config, std::ostream& out, std::ostream& log);
  ~SimRunner();

  // Opens every group's port and prints "GROUP <n> <path>" lines and "READY".
  bool Start(std::string& error);
  // Runs until `stop` becomes true.
  void Run(const std::atomic<bool>& stop);

 private:
  struct Lane {
    GroupSpec spec;
    std::unique_ptr<GroupSim> sim;
    std::unique_ptr<Port> port;
    OutputSchedule schedule;
    Bytes unsent;  // taken from the schedule but not yet accepted by the line
    std::optional<std::int64_t> reopenAtUs;
  };

  std::int64_t NowUs() const;
  std::int64_t BaseNow() const;
  bool OpenPort(Lane& lane, std::string& error);
  void ClosePort(Lane& lane);
  void Serve(Lane& lane);
  void Flush(Lane& lane);

  SimConfig config_;
  std::ostream& out_;
  std::ostream& log_;
  std::chrono::steady_clock::time_point started_;
  std::vector<std::unique_ptr<Lane>> lanes_;
};

}  // namespace orvane::sim
