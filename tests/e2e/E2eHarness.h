#pragma once
// Runs the real program against the station-network simulator. Both run
// under libfaketime from the same local start time, so the schedule's marks
// come within seconds and every record is predictable from the seed.
#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace orvane::e2e {

// How much longer than on a quick machine every wait of these tests may
// take: the environment variable ORVANE_TEST_TIME_FACTOR (a number from 1
// to 100; 1 when unset), which scripts/test.sh --sanitize sets for the
// slower sanitizer build. Every wait below is scaled by it.
double TimeFactor();
double Scaled(double seconds);

// The local time `leadSeconds` (scaled) before `localTime`, both as
// "2026-12-12 10:00:30": a start that leaves the program that long to come
// up before a mark of the schedule falls due, however slow the machine.
std::string Before(const std::string& localTime, int leadSeconds);

// Polls `done` every 100 ms until it holds or `seconds` (scaled) have passed.
bool WaitUntil(const std::function<bool()>& done, double seconds);

// A child process with its output in files; killed when destroyed.
class Child {
 public:
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() { Kill(); }
  bool Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
             const std::string& outFile, const std::string& errFile);
  void Kill();
  // Waits for the exit; returns the exit code, or -1 after `seconds`
  // (scaled).
  int Wait(double seconds);
  bool Running();
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// A mark of the schedule ("2026-12-12 10:00:30") and how many seconds
// (scaled) before it the programs start.
struct Lead {
  std::string mark;
  int seconds;
};

struct StationSpec {
  int group;
  int station;
  std::vector<int> route;  // hops, the station itself last
};

class Harness {
 public:
  explicit Harness(std::string startLocal = "2026-12-12 10:00:26");
  // Starts the programs `lead.seconds` (scaled) before `lead.mark`, and
  // StartOrvane sees to it that the program is up before the mark.
  explicit Harness(const Lead& lead);
  ~Harness();

  const std::string& home() const { return dir_.path(); }
  std::string DataFile(const std::string& name) const { return dir_.path() + "/Data/" + name; }

  // Settings file and registry store for these stations (group g on COMg,
  // channel 6 + g), collection every `cycle`.
  void Configure(const std::vector<StationSpec>& stations, const std::string& cycle = "10分");

  // The simulator, with extra options (faults...).
  void StartSim(const std::vector<std::string>& extra = {});
  // The program with its switches. With a Lead, it waits for the program's
  // collector to start: a program that came up only at or after the mark
  // (on a machine so busy that its start took longer than the lead) would
  // wait for the next mark, minutes away. Then both programs are stopped,
  // the logs removed, and both started again with twice the lead (at most
  // three times).
  void StartOrvane(const std::vector<std::string>& args = {"-icon"});
  void StopAll();
  // orvane-backlog with its switches, to its end; its exit code (-1 when it
  // ran past `seconds`, scaled), its standard output in `out`.
  int RunBacklog(const std::vector<std::string>& args, double seconds, std::string& out);

  // The data folder of the programs started from now on fills up after
  // `bytes` more bytes are written into it (writes then fail with ENOSPC);
  // FreeDisk ends that for the programs started after it.
  void FillDiskAfter(long long bytes);
  void FreeDisk();

  // All log lines of group g so far (every daily log file of the group).
  std::string GroupLog(int group) const;
  // Waits until the group's log holds `text` `count` times (at most
  // `seconds`, scaled).
  bool WaitForLog(int group, const std::string& text, double seconds, int count = 1) const;
  std::string OrvaneStderr() const;

  Child sim;
  Child orvane;
  std::string startLocal;
  std::vector<StationSpec> stations;

 private:
  std::map<std::string, std::string> Env() const;
  // Whether the first collector start in the log of the first group was
  // at or after the lead's mark (false when no start is logged in time).
  bool CameUpLate() const;
  test::TempDir dir_;
  std::optional<Lead> lead_;
  std::vector<std::string> simExtra_;
  std::optional<long long> fullAfter_;
};

}  // namespace orvane::e2e
