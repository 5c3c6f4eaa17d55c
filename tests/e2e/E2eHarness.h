#pragma once
// Runs the real program against the station-network simulator. Both run
// under libfaketime from the same local start time, so the schedule's marks
// come within seconds and every record is predictable from the seed.
#include <sys/types.h>

#include <ctime>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace orvane::e2e {

// `seconds` times test::TimeFactor() (ORVANE_TEST_TIME_FACTOR): every wait
// below is scaled by it.
double Scaled(double seconds);

// The local time `leadSeconds` (scaled) before `localTime`, both as
// "2026-12-12 10:00:30": a start that leaves the program that long to come
// up before a mark of the schedule falls due, however slow the machine.
std::string Before(const std::string& localTime, int leadSeconds);

// Polls `done` every 100 ms until it holds or `seconds` (scaled) have passed.
bool WaitUntil(const std::function<bool()>& done, double seconds);

// How many times `part` occurs in `text`.
int Count(const std::string& text, const std::string& part);

// Limits (before scaling) of the waits for what a program does by itself.
// A wait ends as soon as what it waits for happens, so a limit costs
// nothing when the test passes; they are set for a machine far busier than
// usual, where starting the program alone has taken 14 s.
//  - the program (or orvane-backlog) comes up, writes a line, ends:
inline constexpr double kProgramSeconds = 60;
//  - a link comes up ("[ModemInitializeOK]"): the program's start, a modem
//    dialogue that fails (its waits for "OK" are a second each), the port
//    revival 30 s after the program started, and a second dialogue.
inline constexpr double kLinkSeconds = 120;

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
  // The program with its switches, its clock set to `startLocal`. With a
  // Lead, it waits for the program's collector to start and for its first
  // modem dialogue. A collector that started only at or after the mark (on
  // a machine so busy that its start took longer than the lead) would wait
  // for the next mark, minutes away; so would one whose first dialogue
  // failed, until the port revival 30 s later. Then both programs are
  // stopped, the logs removed, the settings and the data folder put back
  // as they were at the first start, and both started again with twice
  // the lead (at most three times; each time is said on standard error).
  void StartOrvane(const std::vector<std::string>& args = {"-icon"});
  // Runs before each start of the program by StartOrvane, the repeated
  // ones included (after the simulator is up again): what the test needs
  // to have happened before, such as an earlier run of the program.
  std::function<void()> beforeStart;
  // One start of the program with its switches, its clock set to
  // `startLocal`: no waiting, no repeating.
  void Launch(const std::vector<std::string>& args = {"-icon"});
  void StopAll();
  // orvane-backlog with its switches, to its end; its exit code (-1 when it
  // ran past `seconds`, scaled), its standard output in `out`.
  int RunBacklog(const std::vector<std::string>& args, double seconds, std::string& out);
  // orvane-backlog started (as `backlog`), left running.
  void StartBacklog(const std::vector<std::string>& args);

  // The data folder of the programs started from now on fills up after
  // `bytes` more bytes are written into it (writes then fail with ENOSPC);
  // FreeDisk ends that for the programs started after it.
  void FillDiskAfter(long long bytes);
  // Every flush of the data file `name` fails with ENOSPC (its writes do
  // not), for the programs started from now on, until FreeDisk.
  void FailFlushesOf(const std::string& name);
  void FreeDisk();

  // All log lines of group g so far (every daily log file of the group).
  std::string GroupLog(int group) const;
  // Waits until the group's log holds `text` `count` times (at most
  // `seconds`, scaled).
  bool WaitForLog(int group, const std::string& text, double seconds, int count = 1) const;
  // Returns once the programs' clock is `seconds` (scaled) past the lead's
  // mark.
  void WaitPastTheMark(double seconds) const;
  // Waits until the group's link has come up `count` times in all
  // ("[ModemInitializeOK]"), allowing for a failed dialogue before each.
  bool WaitForLinkUp(int group, int count = 1) const;
  std::string OrvaneStderr() const;

  Child sim;
  Child orvane;
  Child backlog;
  std::string startLocal;
  std::vector<StationSpec> stations;

 private:
  std::map<std::string, std::string> Env() const;
  // The first group's log since the last Launch, once it holds one of
  // `texts` (or the wait for them ended).
  std::string LaunchLog(const std::vector<std::string>& texts) const;
  // The local time of the collector's start by the last Launch, as seconds
  // in plain calendar arithmetic.
  std::optional<std::time_t> LoggedStart() const;
  // Whether the collector of the first group, started by the last Launch,
  // misses the lead's mark: its start was logged at or after the mark, or
  // its first modem dialogue failed (false when no start is logged in time).
  bool MissedTheMark() const;
  // The settings and the data folder as the test left them, and back.
  void KeepFiles();
  void RestoreFiles() const;
  test::TempDir dir_;
  std::optional<Lead> lead_;
  std::vector<std::string> simExtra_;
  std::optional<long long> fullAfter_;
  std::string failingFlush_;
  size_t logBeforeLaunch_ = 0;                    // bytes of the first group's log then
  std::map<std::string, std::string> keptFiles_;  // path -> bytes
};

}  // namespace orvane::e2e
