/*
 * Runs the collector, the station simulator and the backlog program as child processes in a
 * temporary home folder, each under a libfaketime clock set to startLocal. Configure writes the
 * settings and registry and fills stations, which StartSim then reads to build the simulator's
 * command line; StartSim waits for the simulator's READY before returning, so it comes before
 * StartOrvane. With a Lead, StartOrvane checks in the group log that the collector started before
 * the mark and otherwise restores the kept files and runs both programs again with a doubled lead.
 * Every wait limit passes through Scaled.
 */
#include "E2eHarness.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>
#include <glob.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "app/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/TextCodec.h"

// The test process's own environment, copied into every child by Child::Start.
extern char** environ;

namespace orvane::e2e {

double Scaled(double seconds) { return seconds * test::TimeFactor(); }

// Takes "YYYY-MM-DD hh:mm:ss" and returns the time the scaled lead earlier, rounded up to whole
// seconds: "2026-12-12 10:00:30" with lead 4 and factor 1 gives "2026-12-12 10:00:26", and with
// factor 2.5 it gives "10:00:20".
std::string Before(const std::string& localTime, int leadSeconds) {
  std::tm t{};
  if (std::sscanf(localTime.c_str(), "%d-%d-%d %d:%d:%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                  &t.tm_sec) != 6)
    ADD_FAILURE() << "not a local time: " << localTime;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  // Counted as UTC only to step back in plain calendar arithmetic.
  const std::time_t start = timegm(&t) - static_cast<std::time_t>(std::ceil(Scaled(leadSeconds)));
  std::tm s{};
  gmtime_r(&start, &s);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &s);
  return text;
}

// Polls every 100 ms, testing the condition before the deadline, so a condition that already holds
// returns true even with a zero limit.
bool WaitUntil(const std::function<bool()>& done, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(Scaled(seconds));
  while (true) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  // Stepping one past each find counts overlapping matches: "aa" in "aaa" counts 2.
  for (size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
}

// The child's environment is the inherited one with env's keys replacing or adding entries; stdin
// is /dev/null and stdout and stderr truncate the given files. On a spawn failure pid_ becomes -1
// and false is returned.
bool Child::Start(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
                  const std::string& outFile, const std::string& errFile) {
  std::map<std::string, std::string> all;
  for (char** e = environ; *e; ++e) {
    std::string kv = *e;
    auto eq = kv.find('=');
    if (eq != std::string::npos) all[kv.substr(0, eq)] = kv.substr(eq + 1);
  }
  for (const auto& [k, v] : env) all[k] = v;
  std::vector<std::string> envText;
  for (const auto& [k, v] : all) envText.push_back(k + "=" + v);
  std::vector<char*> envp, args;
  // The char pointers point into envText and argvCopy, which are complete before any pointer is
  // taken and outlive the spawn call.
  for (auto& s : envText) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argvCopy = argv;
  for (auto& s : argvCopy) args.push_back(s.data());
  args.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // posix_spawnp looks args[0] up in PATH when it holds no slash.
  int rc = posix_spawnp(&pid_, args[0], &fa, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&fa);
  if (rc != 0) pid_ = -1;
  return rc == 0;
}

// Reaps an ended child and clears pid_, so a later Wait returns -1 and the exit status is not
// kept.
bool Child::Running() {
  if (pid_ <= 0) return false;
  int status = 0;
  if (waitpid(pid_, &status, WNOHANG) == pid_) {
    pid_ = -1;
    return false;
  }
  return true;
}

// Polls every 20 ms and returns the exit code, or 128 plus the signal for a killed child (SIGKILL
// gives 137, as the tests expect); -1 on timeout or when there is no child.
int Child::Wait(double seconds) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(Scaled(seconds));
  while (pid_ > 0) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    if (std::chrono::steady_clock::now() > end) return -1;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return -1;
}

// SIGTERM first, then SIGKILL if the child is still there after a scaled 3 s; pid_ is cleared in
// any case.
void Child::Kill() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  if (Wait(3) < 0 && pid_ > 0) {
    kill(pid_, SIGKILL);
    Wait(3);
  }
  pid_ = -1;
}

Harness::Harness(std::string start) : startLocal(std::move(start)) {}

Harness::Harness(const Lead& lead) : startLocal(Before(lead.mark, lead.seconds)), lead_(lead) {}

// Stopping every child here means a test that ends at a failed ASSERT leaves no program running.
Harness::~Harness() { StopAll(); }

void Harness::StopAll() {
  backlog.Kill();
  orvane.Kill();
  sim.Kill();
}

namespace {
// libfaketime itself, preloaded straight into the child: the faketime
// wrapper would fork, and stopping the wrapper would leave the child running.
std::string FakeTimeLibrary() {
  glob_t g{};
  std::string found;
  if (glob("/usr/lib/*/faketime/libfaketime.so.1", 0, nullptr, &g) == 0 && g.gl_pathc > 0) found = g.gl_pathv[0];
  globfree(&g);
  return found;
}
}  // namespace

std::map<std::string, std::string> Harness::Env() const {
  // The library path is looked up once per test process; an empty path is reported on every call.
  static const std::string lib = FakeTimeLibrary();
  EXPECT_FALSE(lib.empty()) << "libfaketime is not installed";
  // The "@" form of FAKETIME starts the child's clock at startLocal and lets it run from there.
  std::map<std::string, std::string> env{
      {"ORVANE_HOME", dir_.path()},     {"ORVANE_REGISTRY", dir_.path() + "/registry.conf"},
      {"QT_QPA_PLATFORM", "offscreen"}, {"TZ", "Asia/Tokyo"},
      {"XDG_RUNTIME_DIR", dir_.path()}, {"LD_PRELOAD", lib},
      {"FAKETIME", "@" + startLocal},   {"FAKETIME_DONT_RESET", "1"}};
  // The full-disk library joins the preload only while a limit or a failing flush is set; since
  // Env is read at each Start, FreeDisk affects only children started after it.
  if (fullAfter_ || !failingFlush_.empty()) {
    env["LD_PRELOAD"] += std::string(" ") + ORVANE_FULL_DISK_LIB;
    env["ORVANE_TEST_FULL_FOLDER"] = dir_.path() + "/Data/";
    // Only the flushes fail: a budget no write spends.
    env["ORVANE_TEST_FULL_AFTER"] = std::to_string(fullAfter_.value_or(1LL << 50));
    env["ORVANE_TEST_FULL_FLUSH"] = failingFlush_;
  }
  return env;
}

void Harness::FillDiskAfter(long long bytes) { fullAfter_ = bytes; }
void Harness::FailFlushesOf(const std::string& name) { failingFlush_ = name; }
void Harness::FreeDisk() {
  fullAfter_.reset();
  failingFlush_.clear();
}

// ORVANE_HOME is set in this process only while the settings and registry are loaded and saved, so
// they land in the temporary folder, and it is unset at the end.
void Harness::Configure(const std::vector<StationSpec>& list, const std::string& cycle) {
  stations = list;
  setenv("ORVANE_HOME", dir_.path().c_str(), 1);
  platform::ResetRegistry(dir_.path() + "/registry.conf");
  Setting = SystemSetting{};
  CollectSet = CollectSetting{};
  LoadSettings();  // first-run defaults
  Setting.RunFirst = 0;
  Setting.ReadCycle = cycle;
  Setting.Interval = "0";
  Setting.Retry = "3";
  Setting.LogCollection = -1;
  Setting.DataFolder = dir_.path() + "/Data";
  for (const auto& s : list) {
    GroupInfo& g = Setting.Groups[s.group];
    g.Name = "第" + std::to_string(s.group) + "グループ";
    g.Enable = -1;
    g.ComEnable = -1;
    // Port number and channel come from the group number; the channel 6 + group must match
    // StartSim's --channel for the same group.
    g.ComPort = static_cast<uint8_t>(s.group);
    g.Channel = static_cast<uint8_t>(6 + s.group);
    PluvetInfo& p = g.Pluvets[s.station];
    p.Name = "観測所" + std::to_string(s.group) + "-" + std::to_string(s.station);
    p.Enable = -1;
    p.Collect = -1;
    p.Used_route = 1;
    p.Hop[1] = static_cast<uint8_t>(s.route.size());
    // The route goes into route slot 1, with its hop count equal to the route's length.
    for (size_t h = 0; h < s.route.size(); ++h) p.Route[1][static_cast<int>(h) + 1] = static_cast<uint8_t>(s.route[h]);
    // The clock-setting test finds and replaces this value's exact saved text.
    p.LastWriteTimeDate = test::LocalDate(2026, 12, 12, 9, 0, 0);  // set recently
    p.Latitude = 35.0f;
    p.Longitude = 135.0f;
  }
  ASSERT_TRUE(SaveSettings());
  platform::Registry().Set("SYSTEM_ID", "4660");
  for (const auto& s : list)
    platform::Registry().Set("COM" + std::to_string(s.group), dir_.path() + "/com" + std::to_string(s.group));
  ASSERT_TRUE(platform::Registry().Save());
  unsetenv("ORVANE_HOME");
}

// A station with at most one hop becomes "--station g.s", a longer one "--route g.s=h1/h2" ({1, 2,
// {1, 2}} gives "--route 1.2=1/2"); each group gets one --channel and one --link to its
// pseudo-terminal path. The extra arguments are kept for a restart.
void Harness::StartSim(const std::vector<std::string>& extra) {
  simExtra_ = extra;
  std::vector<std::string> argv = {PLUVET_SIM_BIN, "--system-id", "4660", "--seed", "7", "--exit-with-parent"};
  std::map<int, bool> groups;
  for (const auto& s : stations) {
    groups[s.group] = true;
    if (s.route.size() <= 1) {
      argv.insert(argv.end(), {"--station", std::to_string(s.group) + "." + std::to_string(s.station)});
    } else {
      std::string r;
      for (int h : s.route) r += (r.empty() ? "" : "/") + std::to_string(h);
      argv.insert(argv.end(), {"--route", std::to_string(s.group) + "." + std::to_string(s.station) + "=" + r});
    }
  }
  for (const auto& [g, _] : groups) {
    argv.insert(argv.end(), {"--channel", std::to_string(g) + "=" + std::to_string(6 + g)});
    argv.insert(argv.end(), {"--link", std::to_string(g) + "=" + dir_.path() + "/com" + std::to_string(g)});
  }
  argv.insert(argv.end(), extra.begin(), extra.end());
  ASSERT_TRUE(sim.Start(argv, Env(), dir_.path() + "/sim.out", dir_.path() + "/sim.err"));
  const bool ready =
      WaitUntil([&] { return test::ReadFileBytes(dir_.path() + "/sim.out").find("READY") != std::string::npos; },
                kProgramSeconds);
  ASSERT_TRUE(ready) << "simulator did not start: " << test::ReadFileBytes(dir_.path() + "/sim.err");
}

void Harness::Launch(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {ORVANE_BIN};
  argv.insert(argv.end(), args.begin(), args.end());
  // The current length of the first station's group log, so LaunchLog reads only this launch's
  // lines.
  logBeforeLaunch_ = stations.empty() ? 0 : GroupLog(stations.front().group).size();
  ASSERT_TRUE(orvane.Start(argv, Env(), dir_.path() + "/orvane.out", dir_.path() + "/orvane.err"));
}

// beforeStart runs before every launch, the retries included. With a lead of 4 the retries use 8,
// 16 and 32 seconds, at most three of them.
void Harness::StartOrvane(const std::vector<std::string>& args) {
  if (lead_) KeepFiles();
  if (beforeStart) beforeStart();
  Launch(args);
  for (int again = 0; lead_ && again < 3 && MissedTheMark(); ++again) {
    std::fprintf(stderr, "e2e: the collector started at %s missed the mark %s; both programs start again\n",
                 startLocal.c_str(), lead_->mark.c_str());
    StopAll();
    // The old logs go, so the retry's checks and the test's log reads see only the new run.
    for (const auto& name : platform::ListFiles(dir_.path() + "/Log"))
      platform::RemoveFile(dir_.path() + "/Log/" + name);
    RestoreFiles();
    lead_->seconds *= 2;
    startLocal = Before(lead_->mark, lead_->seconds);
    StartSim(simExtra_);
    if (beforeStart) beforeStart();
    Launch(args);
  }
}

namespace {

// "2026/12/12 10:00:26 ..." (a log line) or "2026-12-12 10:00:30" as
// seconds, counted as if UTC: both are local times, compared in plain
// calendar arithmetic.
std::optional<std::time_t> CalendarSeconds(const char* text) {
  std::tm t{};
  char a = 0, b = 0;
  // %c takes either separator, so "2026/12/12" and "2026-12-12" both parse.
  if (std::sscanf(text, "%d%c%d%c%d %d:%d:%d", &t.tm_year, &a, &t.tm_mon, &b, &t.tm_mday, &t.tm_hour, &t.tm_min,
                  &t.tm_sec) != 8)
    return std::nullopt;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  return timegm(&t);
}

}  // namespace

// Waits up to kProgramSeconds for any of the texts and returns what was logged since the launch,
// whether or not one appeared.
std::string Harness::LaunchLog(const std::vector<std::string>& texts) const {
  std::string log;
  if (stations.empty()) return log;
  WaitUntil(
      [&] {
        const std::string all = GroupLog(stations.front().group);
        log = all.size() > logBeforeLaunch_ ? all.substr(logBeforeLaunch_) : std::string();
        for (const auto& text : texts)
          if (log.find(text) != std::string::npos) return true;
        return false;
      },
      kProgramSeconds);
  return log;
}

std::optional<std::time_t> Harness::LoggedStart() const {
  const std::string started = "サーバ開始";
  const std::string log = LaunchLog({started});
  const size_t at = log.find(started);
  if (at == std::string::npos) return std::nullopt;
  const size_t newline = log.rfind('\n', at);
  // The date is read from the start of the line holding "サーバ開始".
  return CalendarSeconds(log.c_str() + (newline == std::string::npos ? 0 : newline + 1));
}

bool Harness::MissedTheMark() const {
  const auto started = LoggedStart();
  const auto mark = CalendarSeconds(lead_->mark.c_str());
  // Without a logged start or a readable mark there is no retry.
  if (!started || !mark) return false;
  if (*started >= *mark) return true;
  // The first dialogue: a failure leaves the link down until the revival.
  const std::string ok = "[ModemInitializeOK]", failed = "[ModemInitializeNG]";
  const std::string log = LaunchLog({ok, failed, "[COM PortNG]"});
  // find gives npos when a text is absent: a failure with no success is true, a success with no
  // failure or neither is false.
  return log.find(failed) < log.find(ok);  // npos when absent: the largest
}

// Sleeps the unscaled calendar seconds from the logged start to the mark, plus the scaled extra:
// start 14:04:58, mark 14:05:00 and 6 s sleep 2 + 6 × factor seconds.
void Harness::WaitPastTheMark(double seconds) const {
  // The program's clock has passed its logged start by now.
  const auto started = LoggedStart();
  const auto mark = lead_ ? CalendarSeconds(lead_->mark.c_str()) : std::nullopt;
  const double toMark = started && mark && *mark > *started ? static_cast<double>(*mark - *started) : 0;
  std::this_thread::sleep_for(std::chrono::duration<double>(toMark + Scaled(seconds)));
}

// Snapshot of the settings, the registry and every data file, taken before the first launch.
void Harness::KeepFiles() {
  keptFiles_.clear();
  for (const std::string& name : {std::string("orvane.ini"), std::string("registry.conf")})
    keptFiles_[dir_.path() + "/" + name] = test::ReadFileBytes(dir_.path() + "/" + name);
  for (const auto& name : platform::ListFiles(dir_.path() + "/Data"))
    keptFiles_[DataFile(name)] = test::ReadFileBytes(DataFile(name));
}

// Written over in place, so that a file the test holds open stays the
// file the program finds.
void Harness::RestoreFiles() const {
  // Data files created since the snapshot are removed; the kept ones get back their snapshot
  // bytes.
  for (const auto& name : platform::ListFiles(dir_.path() + "/Data"))
    if (!keptFiles_.count(DataFile(name))) platform::RemoveFile(DataFile(name));
  for (const auto& [path, bytes] : keptFiles_) test::WriteFileBytes(path, bytes);
}

void Harness::StartBacklog(const std::vector<std::string>& args) {
  std::vector<std::string> argv = {ORVANE_BACKLOG_BIN};
  argv.insert(argv.end(), args.begin(), args.end());
  ASSERT_TRUE(backlog.Start(argv, Env(), dir_.path() + "/backlog.out", dir_.path() + "/backlog.err"));
}

int Harness::RunBacklog(const std::vector<std::string>& args, double seconds, std::string& out) {
  StartBacklog(args);
  // Waits only for a child that started; the Kill after it ends one that timed out, and out holds
  // its stdout followed by its stderr.
  const int code = backlog.pid() > 0 ? backlog.Wait(seconds) : -1;
  backlog.Kill();
  out = test::ReadFileBytes(dir_.path() + "/backlog.out") + test::ReadFileBytes(dir_.path() + "/backlog.err");
  return code;
}

// Collects files whose names end in "_NN.log" with the group in two digits ("_01.log" for group
// 1), concatenated in name order and converted from CP932.
std::string Harness::GroupLog(int group) const {
  std::string all;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "_%02d.log", group);
  auto names = platform::ListFiles(dir_.path() + "/Log");
  std::sort(names.begin(), names.end());
  for (const auto& n : names)
    if (n.size() > 7 && n.compare(n.size() - 7, 7, suffix) == 0)
      all += platform::FromCp932(test::ReadFileBytes(dir_.path() + "/Log/" + n));
  return all;
}

bool Harness::WaitForLog(int group, const std::string& text, double seconds, int count) const {
  // Passes once the text appears at least count times across all of the group's log files.
  return WaitUntil([&] { return Count(GroupLog(group), text) >= count; }, seconds);
}

bool Harness::WaitForLinkUp(int group, int count) const {
  return WaitForLog(group, "[ModemInitializeOK]", kLinkSeconds, count);
}

std::string Harness::OrvaneStderr() const { return test::ReadFileBytes(dir_.path() + "/orvane.err"); }

}  // namespace orvane::e2e
