#pragma once
// A station's maintenance console on its serial cable: the "mnt> " prompt,
// writing and reading the system and terminal IDs, "resetall" and the
// salvage of stored records as hexadecimal lines. Bytes in, timed writes
// out, like GroupSim.
#include <cstdint>
#include <string>
#include <vector>

#include "sim/Config.h"
#include "sim/FaultPlan.h"
#include "sim/GroupSim.h"
#include "sim/Station.h"

namespace orvane::sim {

class ConsoleSim {
 public:
  // An empty line within this time of the last prompt gets no new prompt,
  // so a burst of wake-up line ends leaves no stray prompts behind.
  static constexpr std::int64_t kPromptQuietMs = 1500;

  ConsoleSim(const SimConfig& config, int group, Station& station);

  // `nowMs` is a millisecond clock (the reboot after "resetall" and the
  // prompt repetition run on it); `baseNow` the stations' base clock.
  GroupOutput Feed(const std::uint8_t* data, std::size_t size, std::int64_t baseNow, std::int64_t nowMs);

  std::int32_t SystemId() const { return sysid_; }
  int TerminalId() const { return termid_; }

 private:
  void Line(const std::string& line, std::int64_t baseNow, std::int64_t nowMs, GroupOutput& out);
  std::string Salvage(const std::string& time, const std::string& count, const std::string& interval,
                      std::int64_t baseNow) const;
  // A console fault set for this station (counts do not apply).
  bool Has(FaultKind kind) const;

  int group_;
  Station& station_;
  std::uint64_t seed_;
  int resetMs_;
  std::vector<FaultSpec> faults_;  // the faults of this console's station
  FaultPlan salvageFaults_;        // counts the salvage requests
  std::int32_t sysid_;
  int termid_;
  std::string line_;
  bool lastWasCr_ = false;
  std::int64_t darkUntilMs_ = INT64_MIN;   // rebooting until then: input is lost
  std::int64_t lastPromptMs_ = INT64_MIN;  // when the last prompt was sent; INT64_MIN after a command reply too
};

}  // namespace orvane::sim
