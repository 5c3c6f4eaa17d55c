// The processor time the program spends on one collection cycle of a full
// network, 8 groups of 16 stations, right after it started: the collector
// with its server window and main window (made as the program makes them),
// on the simulator's stations in process, on a fake clock. The program is
// started at 10:09 and its first cycle runs: at 10:10:30 (plus 10 s per
// group) each group reads what is new, one record of each station, and at
// 33 and 36 s its two second tries find nothing more to ask. Every answer
// is handled in its own turn of the event loop, as the serial port's
// events come, and the main window's posted work runs after it.
//
// window:0 is the program under "-icon" (the main window made but never
// shown), window:1 the main window open (offscreen) with automatic
// scrolling on, as at every start. pace:0 has the stations answer at once;
// pace:1 at the radio's pace (the simulator's air time at 4800 baud, about
// 1.4 s from a request to its answer on the stations' clock), so that the
// groups' answers come apart and the main window follows each station.
// Each history (the day files of 12 and 13 December up to 10:00, the month
// file, the year file) lies on the disk of the build folder, fresh for each
// run, and the communication log is written to its files as the program
// does by default.
//
// cpu_us_per_record: the process's processor time over the cycle divided
// by the records stored in it. start_cpu_ms: that of the start before it
// (the links and the look at every station's derived files). With the
// window: follows, the times it moved to the records written meanwhile;
// rebuilds_per_station, the follows that rebuilt the view per station
// collected; follow_mean_ms, follow_max_ms and follows_over_16ms, the
// wall time of a follow with the painting it causes, against one frame of
// 16 ms, and follow_max_cpu_ms its processor time (on a busy machine the
// wall time also holds the time the program waited for a processor). Qt's own
// timers run on the wall clock, which passes far faster here than the
// stations' time; only the records' following is driven by the cycle.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../tests/mainwin/qt/WindowSetup.h"
#include "../tests/support/SimNetwork.h"
#include "DirectStation.h"
#include "GuiBenchmarkMain.h"
#include "app/Helpers.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "mainwin/qt/frmTop.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "platform/FakeTimers.h"
#include "platform/FileSystem.h"
#include "platform/Registry.h"
#include "platform/Timer.h"
#include "server/Collector.h"
#include "server/qt/frmServer.h"
#include "store/ReportFileA.h"

namespace {

using namespace orvane;

constexpr int kGroups = 8;
constexpr int kStations = 16;
constexpr int kBias = -540;

// 2026-12-13 10:09:00 JST: the start; the cycle's first read falls at 10:10:30.
constexpr int64_t kStartUtc = 1797124140;
constexpr int64_t kCycleFirstRead = kStartUtc + 90;

double CpuNs(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}
double ProcessCpuNs() { return CpuNs(CLOCK_PROCESS_CPUTIME_ID); }

std::filesystem::path BesideThisProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / (name + "-" + std::to_string(getpid()));
}

void ConfigureNetwork(const std::string& home) {
  test::UseFreshSettings(home + "/Data");
  Setting.SystemID = 4660;
  Setting.Retry = "3";
  Setting.LogCollection = -1;  // the settings file's default
  const double clockSet = UnixTimeToDate(static_cast<int32_t>(kStartUtc));
  for (int g = 1; g <= kGroups; ++g) {
    GroupInfo& group = Setting.Groups[g];
    group.Name = "G" + std::to_string(g);
    group.Enable = -1;
    group.ComEnable = -1;
    group.ComPort = static_cast<uint8_t>(g);
    for (int s = 1; s <= kStations; ++s) bench::SetUpDirectStation(group.Pluvets[s], s, clockSet);
  }
}

// Every station's records from 12 December 00:10 up to 13 December 10:00,
// stored by the store itself: day, month and year files as the program
// leaves them. Made once; each run copies it.
const std::filesystem::path& History() {
  static const std::filesystem::path folder = [] {
    TimeZoneBias = kBias;
    const std::filesystem::path dir = BesideThisProgram("orvane-bench-cycle-history");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const double first = MakeLocalDate(2026, 12, 12) + 10.0 / 1440;
    const double last = MakeLocalDate(2026, 12, 13) + 10.0 / 24;
    for (int g = 1; g <= kGroups; ++g) {
      for (int s = 1; s <= kStations; ++s) {
        clsCore_ReportFileA file;
        file.GroupNo = g;
        file.ID = s;
        file.Path = AddBackslash(dir.string());
        file.Latitude = 35;
        file.Longitude = 135;
        std::vector<ObservationRecord> records;
        for (int i = 0; first + i * 10.0 / 1440 <= last + 1e-9; ++i) {
          ObservationRecord r;
          r.date = UnixTimeToDate(DateToUnixTime(first + i * 10.0 / 1440));
          const double phase = std::sin(i * 0.0436 + s);
          r.values.Temp = 8 + 6 * phase;
          r.values.Humi = 60 - 20 * phase;
          r.values.Atmo = 1012 + g;
          r.values.Sun = phase > 0 ? 0.3 * phase : 0;
          r.values.DPoint = 1 + 2 * phase;
          r.values.Rain = i % 37 == 0 ? 0.5 : 0;
          r.values.WDir = (i * 7 + s * 20) % 360;
          r.values.Wind = 1.5 + phase;
          r.values.GTemp = 9 + 2 * phase;
          r.values.MaxWindDir = (i * 7 + s * 20 + 15) % 360;
          r.values.MaxWind = 3 + phase;
          r.MaxWindTime = 120;
          records.push_back(r);
        }
        file.WriteRecords(records);
      }
    }
    return dir;
  }();
  return folder;
}

std::vector<std::string> SimulatorOptions(bool paced) {
  std::vector<std::string> options{"--system-id", "4660"};
  for (int g = 1; g <= kGroups; ++g) {
    options.push_back("--stations");
    options.push_back(std::to_string(g) + "=1-" + std::to_string(kStations));
  }
  if (paced) options.push_back("--pace");
  return options;
}

// What the main window's following costs: the timers it is handed are the
// program's, and each timeout of the one it makes (the follower's) is one
// follow, timed with the painting it causes and looked at for a rebuild.
class TimedFollows final : public platform::TimerFactory {
 public:
  struct Figures {
    int follows = 0;
    int rebuilds = 0;
    int over16ms = 0;
    double maxMs = 0;
    double maxCpuMs = 0;
    double totalMs = 0;
  };
  TimedFollows(platform::TimerFactory& timers, std::function<ViewIdentity()> shown)
      : timers_(timers), shown_(std::move(shown)) {}
  std::unique_ptr<platform::Timer> Create() override { return std::make_unique<Timed>(timers_.Create(), *this); }
  const Figures& Taken() const { return figures_; }

 private:
  class Timed final : public platform::Timer {
   public:
    Timed(std::unique_ptr<platform::Timer> timer, TimedFollows& owner) : timer_(std::move(timer)) {
      timer_->onTimeout = [this, &owner] { owner.Follow(onTimeout); };
    }
    void Start(int intervalMs) override { timer_->Start(intervalMs); }
    void Stop() override { timer_->Stop(); }
    bool IsActive() const override { return timer_->IsActive(); }
    int Interval() const override { return timer_->Interval(); }

   private:
    std::unique_ptr<platform::Timer> timer_;
  };

  static bool Same(const ViewIdentity& a, const ViewIdentity& b) {
    return a.groupNo == b.groupNo && a.pluvetNo == b.pluvetNo && a.date == b.date && a.fileTime == b.fileTime;
  }
  void Follow(const std::function<void()>& follow) {
    if (!follow) return;
    const ViewIdentity before = shown_();
    const auto start = std::chrono::steady_clock::now();
    const double startCpu = CpuNs(CLOCK_THREAD_CPUTIME_ID);
    follow();
    QApplication::processEvents();  // the painting of what moved
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    figures_.maxCpuMs = std::max(figures_.maxCpuMs, (CpuNs(CLOCK_THREAD_CPUTIME_ID) - startCpu) / 1e6);
    ++figures_.follows;
    if (!Same(before, shown_())) ++figures_.rebuilds;
    if (ms > 16) ++figures_.over16ms;
    figures_.maxMs = std::max(figures_.maxMs, ms);
    figures_.totalMs += ms;
  }

  platform::TimerFactory& timers_;
  std::function<ViewIdentity()> shown_;
  Figures figures_;
};

// One run: a fresh installation with the history, the program started.
class Program {
 public:
  Program(bool mainWindowOpen, bool paced, int run)
      : clock_(kStartUtc * 1000, kBias), timers_(clock_), net_(SimulatorOptions(paced)) {
    home_ = BesideThisProgram("orvane-bench-cycle-" + std::to_string(run));
    std::filesystem::remove_all(home_);
    std::filesystem::create_directories(home_);
    std::filesystem::copy(History(), home_ / "Data", std::filesystem::copy_options::recursive);
    setenv("ORVANE_HOME", home_.c_str(), 1);
    platform::SetCurrentClock(&clock_);
    platform::SetEventPump(&timers_);
    platform::ResetRegistry((home_ / "registry.conf").string());
    for (int g = 1; g <= kGroups; ++g) platform::Registry().Set("COM" + std::to_string(g), test::SimNetwork::Device(g));
    TimeZoneBias = kBias;
    ConfigureNetwork(home_.string());
    if (paced) net_.KeepAnswerDelays(timers_);
    timers_.SetIdleHook([this] { Pump(); });
    collector_ = std::make_unique<Collector>(net_, timers_);
    top_ = std::make_unique<frmTop>(collector_.get(), nullptr, &follows_);
    server_ = std::make_unique<frmServer>(*collector_);
    top_->SetServer(server_.get());
    if (mainWindowOpen) test::ShowLaidOut(*top_, 1280, 900);
    QApplication::processEvents();
  }
  ~Program() {
    collector_->StopServer();
    top_.reset();
    server_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    collector_.reset();
    platform::SetEventPump(nullptr);
    platform::SetCurrentClock(nullptr);
    unsetenv("ORVANE_HOME");
    std::filesystem::remove_all(home_);
  }

  void Start() { collector_->StartServer(); }
  // Runs the program's timers and the stations up to `utc`.
  void RunUntil(int64_t utc) { timers_.Advance(utc * 1000 - clock_.UtcMilliseconds()); }
  int StoredRecords() const { return stored_; }
  void CountStored() { collector_->AddListener(&counter_); }
  const TimedFollows::Figures& Follows() const { return follows_.Taken(); }

 private:
  struct Counter final : CollectorListener {
    int* stored;
    explicit Counter(int* n) : stored(n) {}
    void RecordStored(int32_t, int32_t, double) override { ++*stored; }
  };

  // The port events due, then the event loop's posted work (the main
  // window's painting). The groups read ten seconds apart, so each answer
  // is its own port event.
  void Pump() {
    net_.Pump();
    QApplication::processEvents();
  }

  platform::FakeClock clock_;
  platform::FakeTimerFactory timers_;
  TimedFollows follows_{timers_, [this] { return top_->Views().Current(); }};
  test::SimNetwork net_;
  std::filesystem::path home_;
  std::unique_ptr<Collector> collector_;
  std::unique_ptr<frmTop> top_;
  std::unique_ptr<frmServer> server_;
  int stored_ = 0;
  Counter counter_{&stored_};
};

void BM_CollectionCycle(benchmark::State& state) {
  const bool window = state.range(0) != 0;
  const bool paced = state.range(1) != 0;
  History();
  double cycleCpuNs = 0, startCpuNs = 0;
  int records = 0, run = 0;
  TimedFollows::Figures follows;
  for (auto _ : state) {
    state.PauseTiming();
    auto program = std::make_unique<Program>(window, paced, ++run);
    program->CountStored();
    double cpu = ProcessCpuNs();
    program->Start();
    program->RunUntil(kCycleFirstRead - 1);
    startCpuNs += ProcessCpuNs() - cpu;
    state.ResumeTiming();

    cpu = ProcessCpuNs();
    // The last group's read at 10:11:40, and its second tries 3 and 6 s
    // later; at the radio's pace its sixteen answers take until about
    // 10:12:02.
    program->RunUntil(kCycleFirstRead + 10 * (kGroups - 1) + (paced ? 40 : 10));
    cycleCpuNs += ProcessCpuNs() - cpu;

    state.PauseTiming();
    records += program->StoredRecords();
    const TimedFollows::Figures& taken = program->Follows();
    follows.follows += taken.follows;
    follows.rebuilds += taken.rebuilds;
    follows.over16ms += taken.over16ms;
    follows.maxMs = std::max(follows.maxMs, taken.maxMs);
    follows.maxCpuMs = std::max(follows.maxCpuMs, taken.maxCpuMs);
    follows.totalMs += taken.totalMs;
    program.reset();
    state.ResumeTiming();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["records"] = records / runs;
  state.counters["cpu_us_per_record"] = records ? cycleCpuNs / records / 1000.0 : 0;
  state.counters["start_cpu_ms"] = startCpuNs / runs / 1e6;
  if (window) {
    state.counters["follows"] = follows.follows / runs;
    state.counters["rebuilds_per_station"] = follows.rebuilds / runs / (kGroups * kStations);
    state.counters["follows_over_16ms"] = follows.over16ms / runs;
    state.counters["follow_max_ms"] = follows.maxMs;
    state.counters["follow_max_cpu_ms"] = follows.maxCpuMs;
    state.counters["follow_mean_ms"] = follows.follows ? follows.totalMs / follows.follows : 0;
  }
}
BENCHMARK(BM_CollectionCycle)
    ->ArgNames({"window", "pace"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  return orvane::bench::RunWithGuiApplication<QApplication>(
      argc, argv, [] { std::filesystem::remove_all(BesideThisProgram("orvane-bench-cycle-history")); });
}
