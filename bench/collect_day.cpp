// Software cost of collecting: one group of 16 stations hands over a whole
// day of 10-minute records (144 each), or a backlog of 60 days (8640 each),
// to the protocol sequence, with the simulator's station model answering
// in-process and no air time. Reports the cost per record and per exchange
// (from a complete answer to the next request on the line), everything
// stored in real day, month and year files on the disk of the build folder
// (as orvane-backlog stores on its installation's disk) and the
// communication log written to its files as the program does by default.
// cpu_us_per_record is the processor's share, without the waits for the
// disk.
//
// BM_SteadyStateCollection is the collector's everyday work instead: a
// cycle every 10 minutes of one whole day, each station answering with the
// one record made since the previous cycle, the month file taking its
// hourly lines and the year file its daily line as the day goes by, and
// the communication log written to its files as well. Its files go to the
// disk of the build folder too.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <deque>
#include <filesystem>
#include <memory>

#include "DirectStation.h"
#include "app/Helpers.h"
#include "app/Settings.h"
#include "link/QuietSequenceEvents.h"
#include "link/Sequence.h"
#include "platform/FakeClock.h"
#include "platform/FileSystem.h"
#include "sim/GroupSim.h"
#include "store/EventLog.h"
#include "store/ReportFileA.h"

namespace {

using namespace orvane;
using Clock = std::chrono::steady_clock;

constexpr int kStations = 16;

// 2026-12-13 00:00:30 JST: the whole of 12 December is due (and the days
// before it, for a backlog).
constexpr int64_t kNowUtc = 1797087630;
constexpr int64_t kDay = 86400;

struct Air final : QuietSequenceEvents {
  sim::GroupSim* group = nullptr;
  bool logLines = false;  // the sequence's log lines go to group 1's log
  std::deque<ByteArray> answers;
  Clock::time_point answerGiven{};
  bool timing = false;
  double exchangeNs = 0;
  int exchanges = 0;
  int64_t stationNow = kNowUtc;

  void SendData(const ByteArray& bytes, int32_t timeOutMs) override {
    if (timeOutMs > 0 && timing) {
      exchangeNs += std::chrono::duration<double, std::nano>(Clock::now() - answerGiven).count();
      ++exchanges;
      timing = false;
    }
    sim::GroupOutput out = group->Feed(bytes.data(), bytes.size(), stationNow);
    ByteArray answer;
    for (const auto& w : out.writes) answer.insert(answer.end(), w.bytes.begin(), w.bytes.end());
    if (!answer.empty()) answers.push_back(std::move(answer));
  }
  void EventLog(const std::string& line) override {
    if (logLines) AppendGroupLog(1, line);
  }
};

void Configure(const std::string& folder) {
  Setting = SystemSetting{};
  Setting.SystemID = 4660;
  Setting.DataFolder = folder;
  Setting.Interval = "0";
  Setting.Retry = "3";
  Setting.ReadCycle = "10分";
  GroupInfo& g = Setting.Groups[1];
  g.Name = "G1";
  g.Enable = -1;
  g.ComEnable = -1;
  for (int s = 1; s <= kStations; ++s)
    bench::SetUpDirectStation(g.Pluvets[s], s, UnixTimeToDate(static_cast<int32_t>(kNowUtc)));
}

// Data lines of every day file of the folder.
int StoredRecords(const std::string& folder) {
  int records = 0;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().filename().string()[0] != 'D') continue;
    auto bytes = platform::ReadWholeFile(e.path().string());
    if (!bytes) continue;
    int lines = 0;
    for (size_t p = bytes->find("\r\n"); p != std::string::npos; p = bytes->find("\r\n", p + 2)) ++lines;
    records += lines - 1;  // less the header
  }
  return records;
}

// The newest stored record of each station, at `date`.
void SeedStations(const std::string& folder, double date) {
  for (int s = 0; s < kStations; ++s) {
    clsCore_ReportFileA f;
    f.GroupNo = 1;  // numbers, as in the file names
    f.ID = s + 1;
    f.Path = AddBackslash(folder);
    ObservationRecord r;
    r.date = date;
    r.values.Temp = 10;
    r.values.Humi = 50;
    r.values.Atmo = 1000;
    r.values.Wind = 1;
    r.values.MaxWind = 2;
    r.values.GTemp = 10;
    f.WriteData(r);
  }
}

std::unique_ptr<sim::GroupSim> MakeGroup() {
  std::vector<std::string> args = {"--system-id", "4660", "--epoch", std::to_string(kNowUtc), "--stations", "1=1-16"};
  std::string error;
  auto config = sim::ParseOptions(args, error);
  auto group = std::make_unique<sim::GroupSim>(*config, config->groups[0]);
  const std::string dial = "ATD7\r";
  group->Feed(reinterpret_cast<const uint8_t*>(dial.data()), dial.size(), kNowUtc);
  return group;
}

// Hands every queued answer to the sequence; the time of each exchange
// goes to `air`.
void PlayAnswers(Air& air, clsCore_Sequence& seq) {
  ByteArray buffer;
  while (!air.answers.empty()) {
    ByteArray a = std::move(air.answers.front());
    air.answers.pop_front();
    buffer.insert(buffer.end(), a.begin(), a.end());
    air.answerGiven = Clock::now();
    air.timing = true;
    seq.CheckBuffer(buffer);
  }
}

// What a collection benchmark reports: the records stored per run, the
// wall time per record and per exchange, and the share of a record's air
// time (about 0.3 s at 4800 baud) that storing it takes.
void SetCounters(benchmark::State& state, int records, double totalNs, int exchanges, double exchangeNs) {
  state.counters["records"] = records / static_cast<double>(state.iterations());
  state.counters["us_per_record"] = records ? totalNs / records / 1000.0 : 0;
  state.counters["us_per_exchange"] = exchanges ? exchangeNs / exchanges / 1000.0 : 0;
  state.counters["percent_of_air_time"] = records ? (totalNs / records) / 0.3e9 * 100.0 : 0;
}

double ThreadCpuNs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// A folder beside this program: the build folder's disk, not a tmpfs.
std::string BuildFolderPath(const std::string& name) {
  const auto self = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return (self / (name + "-" + std::to_string(getpid()))).string();
}

// state.range(0): the days due, each station's newest stored record being
// 00:00 of the first of them.
void BM_Collect(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  platform::FakeClock clock(kNowUtc * 1000, -540);
  platform::SetCurrentClock(&clock);
  TimeZoneBias = -540;
  double totalNs = 0, cpuNs = 0, exchangeNs = 0;
  int records = 0, exchanges = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = BuildFolderPath("orvane-bench-collect");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Configure(folder);
    Setting.LogCollection = -1;
    Setting.LogFolder = folder + "/Log";
    // The newest stored record of each station: 00:00 of the first day due.
    SeedStations(folder, UnixTimeToDate(static_cast<int32_t>(kNowUtc - 30 - days * kDay)));
    auto group = MakeGroup();
    Air air;
    air.group = group.get();
    air.logLines = true;
    clsCore_Sequence seq(air);
    seq.GroupNo = 0;
    state.ResumeTiming();

    auto start = Clock::now();
    const double cpuStart = ThreadCpuNs();
    seq.ReadData();
    PlayAnswers(air, seq);
    cpuNs += ThreadCpuNs() - cpuStart;
    totalNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    exchangeNs += air.exchangeNs;
    exchanges += air.exchanges;
    state.PauseTiming();
    // Count what was really stored: the lines of the day files.
    records += StoredRecords(folder) - kStations;  // less the records seeded
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  platform::SetCurrentClock(nullptr);
  SetCounters(state, records, totalNs, exchanges, exchangeNs);
  state.counters["cpu_us_per_record"] = records ? cpuNs / records / 1000.0 : 0;
}
BENCHMARK(BM_Collect)->ArgName("days")->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2);
// A backlog's cost per record does not grow with its length: 15 days
// against 60.
BENCHMARK(BM_Collect)->ArgName("days")->Arg(15)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Collect)->ArgName("days")->Arg(60)->Unit(benchmark::kMillisecond)->Iterations(1);

// The collection cycle through one day: at 10 minutes past every
// 10-minute mark (and 30 s for the station's record to be made) each
// station is asked for what is new, and answers with its one record.
void BM_SteadyStateCollection(benchmark::State& state) {
  platform::FakeClock clock(kNowUtc * 1000, -540);
  platform::SetCurrentClock(&clock);
  TimeZoneBias = -540;
  const int64_t dayStart = kNowUtc - 30 - kDay;  // 12 December 00:00
  double totalNs = 0, cpuNs = 0, exchangeNs = 0;
  int records = 0, exchanges = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = BuildFolderPath("orvane-bench-steady");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Configure(folder);
    Setting.LogCollection = -1;
    Setting.LogFolder = folder + "/Log";
    clock.SetUtcSeconds(dayStart + 30);
    SeedStations(folder, UnixTimeToDate(static_cast<int32_t>(dayStart)));
    auto group = MakeGroup();
    Air air;
    air.group = group.get();
    air.logLines = true;
    clsCore_Sequence seq(air);
    seq.GroupNo = 0;
    state.ResumeTiming();

    for (int cycle = 1; cycle <= 144; ++cycle) {
      const int64_t now = dayStart + cycle * 600 + 30;
      clock.SetUtcSeconds(now);
      air.stationNow = now;
      const auto start = Clock::now();
      const double cpuStart = ThreadCpuNs();
      seq.ReadData();
      PlayAnswers(air, seq);
      cpuNs += ThreadCpuNs() - cpuStart;
      totalNs += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    exchangeNs += air.exchangeNs;
    exchanges += air.exchanges;
    state.PauseTiming();
    records += StoredRecords(folder) - kStations;  // less the records seeded
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  platform::SetCurrentClock(nullptr);
  SetCounters(state, records, totalNs, exchanges, exchangeNs);
  // The processor's share: without the waits for the disk.
  state.counters["cpu_us_per_record"] = records ? cpuNs / records / 1000.0 : 0;
}
BENCHMARK(BM_SteadyStateCollection)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
