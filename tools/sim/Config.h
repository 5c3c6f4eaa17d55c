#pragma once
// What pluvet-sim plays: the network, the weather seed and the faults,
// from the command line or from a file of the same options.
#include <climits>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane::sim {

struct TimeSpan {
  std::int64_t from = 0;  // UTC seconds, inclusive
  std::int64_t to = 0;    // UTC seconds, exclusive
};

struct StationSpec {
  int number = 0;              // 1..16 within its group
  std::vector<int> route;      // station numbers from the PC's neighbour to this station
  std::int64_t skew = 0;       // seconds the station's clock runs ahead (negative: behind)
  std::vector<TimeSpan> gaps;  // periods without records
};

struct GroupSpec {
  int number = 0;      // 1..8
  std::string device;  // empty: a new pseudo-terminal
  std::string link;    // symbolic link kept pointing at the group's port
  int channel = -1;    // the only channel the modem dials; -1 any
  std::vector<StationSpec> stations;
};

enum class FaultKind {
  SilentModem,    // the modem answers nothing in command mode
  LowercaseOk,    // the modem answers "ok"
  Drop,           // the answer is not sent
  CorruptCrc,     // the first CRC byte of the answer is inverted
  Split,          // the answer frame goes out in two writes
  Noise,          // a burst of noise before the answer
  OtherSystem,    // the answer carries another system ID
  OtherStation,   // the answer names another station as its originator
  OutOfPeriod,    // record stamps one interval before the requested period
  Fewer,          // the last record asked for is left out
  Twice,          // the answer is sent two times
  ClosePort,      // the port is closed instead of answering (port loss)
  RefuseWrite,    // the maintenance console refuses ID writes
  SilentConsole,  // the maintenance console answers nothing
  NoReboot,       // the maintenance console stays silent after "resetall"
  NoTermid,       // the maintenance console's "rd termid" reply lacks the ID
};

struct ConsoleSpec {
  int group = 0;
  int station = 0;
  std::string device;  // empty: a new pseudo-terminal
  std::string link;
};

struct FaultSpec {
  FaultKind kind = FaultKind::Drop;
  int first = 1;  // the answers it hits, counted from 1
  int last = INT_MAX;
  int group = 0;    // 0: every group
  int station = 0;  // 0: every station (counting then runs per group)
};

struct SimConfig {
  std::int32_t systemId = 1;
  std::uint64_t seed = 1;
  std::optional<std::int64_t> epoch;  // base clock at start-up; else the real clock
  std::vector<GroupSpec> groups;
  std::vector<ConsoleSpec> consoles;  // maintenance consoles on their own ports
  std::vector<TimeSpan> gaps;         // periods without records at every station
  std::vector<FaultSpec> faults;
  bool pace = false;         // 4800 baud 8N2 air time on everything sent
  int hopDelayMs = 0;        // answer delay per hop of the route
  int splitGapMs = 100;      // pause inside split frames, after noise and between twice-sent answers
  int reopenAfterMs = 1000;  // after a port loss; negative: stay closed
  int escapeGuardMs = 500;   // the modem's guard time around "+++"; 0: none
  int answerPreamble = 0;    // bytes of A5 80 before every answer frame
  int noiseBytes = 24;
  int consoleResetMs = 3000;    // a console's reboot after "resetall"
  bool verbose = false;         // trace every exchange on stderr
  bool events = false;          // modem and answer events on stdout
  bool exitWithParent = false;  // end when the process that started it ends
  bool help = false;
};

// Reads the options (with --config FILE expanded in place). Returns nothing
// and sets `error` on a bad option. Groups without stations get station 1.
std::optional<SimConfig> ParseOptions(const std::vector<std::string>& args, std::string& error);

// "2026-12-12T09:00:00Z", "2026-12-12T09:00Z" (UTC) or plain UTC seconds.
std::optional<std::int64_t> ParseTime(const std::string& text);

std::string UsageText();

const char* FaultName(FaultKind kind);

}  // namespace orvane::sim
