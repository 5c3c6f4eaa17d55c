// The main window rebuilds its view on every resize (once the size settles)
// and whenever the data file behind the view changes. Each benchmark runs
// the real window offscreen on the files a demo station leaves (group 1,
// station 1, weather seed 7): the layout of every container plus the
// rebuild of the detailed daily report, and a refresh of each report
// (its file loaded, its table made, the graphs and roses of the tab shown
// drawn: none with the table shown, the first graph tab's with it). The other
// 15 stations of the group have a day file each, for the window to follow
// the records a collection stores.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <memory>

#include "../tests/charts/StationFiles.h"
#include "../tests/mainwin/qt/WindowSetup.h"
#include "GuiBenchmarkMain.h"
#include "app/LocalTime.h"
#include "app/Settings.h"
#include "mainwin/ViewState.h"
#include "mainwin/qt/ReportPage.h"
#include "mainwin/qt/frmTop.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "platform/FakeTimers.h"
#include "viewdata/ObservationArrays.h"

namespace {

using namespace orvane;

constexpr int kStations = 16;

class DemoWindow {
 public:
  DemoWindow() : clock_(int64_t{1153373400} * 1000) {  // 2006-07-20 14:30 JST
    platform::SetCurrentClock(&clock_);
    dir_ = std::filesystem::temp_directory_path() / "orvane-bench-mainwin";
    std::filesystem::create_directories(dir_);
    scene::WriteStationFiles(dir_.string(), CivilDate{2006, 7, 20}, 1, 1);
    test::UseFreshSettings(dir_.string());
    Setting.Groups[1].Name = "東京";
    Setting.Groups[1].Enable = -1;
    PluvetInfo& p = Setting.Groups[1].Pluvets[1];
    p.Name = "本所";
    p.Enable = -1;
    p.WindSensor = -1;
    p.GroundTempSensor = -1;
    for (int s = 2; s <= kStations; ++s) {
      scene::WriteDayFile(dir_.string(), CivilDate{2006, 7, 20}, 1, s);
      PluvetInfo& other = Setting.Groups[1].Pluvets[s];
      other = p;
      other.Name = "地点" + std::to_string(s);
    }
    top_ = std::make_unique<frmTop>(nullptr, nullptr, &timers_);
    test::ShowLaidOut(*top_, 1280, 900);
    // The first sizes of a new window load fonts and styles: not measured.
    for (int w : {1400, 1280}) {
      top_->resize(w, 900);
      top_->RebuildNow();
    }
  }
  ~DemoWindow() {
    top_.reset();
    std::filesystem::remove_all(dir_);
    platform::SetCurrentClock(nullptr);
  }
  frmTop& Top() { return *top_; }
  // Time passing on the stations' clock, which the following of records
  // keeps pace with.
  void Pass(int ms) { timers_.Advance(ms); }

 private:
  platform::FakeClock clock_;
  platform::FakeTimerFactory timers_{clock_};
  std::filesystem::path dir_;
  std::unique_ptr<frmTop> top_;
};

// Made at the first benchmark, deleted before the application ends.
std::unique_ptr<DemoWindow>& TheWindow() {
  static std::unique_ptr<DemoWindow> window;
  return window;
}

DemoWindow& Window() {
  if (!TheWindow()) TheWindow() = std::make_unique<DemoWindow>();
  return *TheWindow();
}

// One resize of the window showing the detailed daily report of a full day
// file: the layout of every view container, then the rebuild.
void BM_ResizeDetailedReport(benchmark::State& state) {
  frmTop& top = Window().Top();
  top.mnuViewSub_Click(1);
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    top.resize(wide ? 1400 : 1280, wide ? 960 : 900);
    top.Form_Resize();
    top.RebuildNow();
  }
}
BENCHMARK(BM_ResizeDetailedReport)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// The layout alone, without the rebuild.
void BM_ResizeLayoutOnly(benchmark::State& state) {
  frmTop& top = Window().Top();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    top.resize(wide ? 1400 : 1280, wide ? 960 : 900);
  }
}
BENCHMARK(BM_ResizeLayoutOnly)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// A refresh of one report: what the refresh timer costs when the file changed.
void BM_RefreshReport(benchmark::State& state) {
  frmTop& top = Window().Top();
  top.mnuViewSub_Click(static_cast<int>(state.range(0)));
  for (auto _ : state) top.RefreshView();
}
// Each report by its item of the view menu (1: detailed daily ... 4: yearly).
void EachReport(benchmark::internal::Benchmark* b) {
  b->ArgName("menuItem")->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}
BENCHMARK(BM_RefreshReport)->Apply(EachReport);

// The same refresh with the report's first graph tab shown: its graphs are
// drawn by the rebuild, the other tabs' when they are chosen.
void BM_RefreshReportGraphTab(benchmark::State& state) {
  frmTop& top = Window().Top();
  const int item = static_cast<int>(state.range(0));
  top.mnuViewSub_Click(item);
  top.Page(kReports[static_cast<size_t>(item - 1)])->ChooseTab(1);
  QApplication::processEvents();
  for (auto _ : state) top.RefreshView();
  top.Page(kReports[static_cast<size_t>(item - 1)])->ChooseTab(0);
}
BENCHMARK(BM_RefreshReportGraphTab)->Apply(EachReport);

// What the window adds to each record a collection stores while automatic
// scrolling is on and the detailed daily report is shown: the stations'
// records of 20 July reach it one per turn of the event loop, the next
// one state.range(0) ms later on the stations' clock (20: answers of many
// groups heard in a burst; 125: eight groups on the air), and the window
// follows them at its own pace and paints. A collector without a window
// spends nothing of this; compare us_per_record with bench_collect_day's.
void BM_FollowStoredRecords(benchmark::State& state) {
  DemoWindow& window = Window();
  frmTop& top = window.Top();
  top.mnuViewSub_Click(1);
  const int gapMs = static_cast<int>(state.range(0));
  const double day = MakeLocalDate(2006, 7, 20);
  int station = 0, minutes = 600;
  int64_t records = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    station = (station + 1) % kStations;
    top.RecordWritten(0, station, day + minutes / 1440.0);
    ++records;
    QApplication::processEvents();
    window.Pass(gapMs);
    QApplication::processEvents();
    minutes = minutes < 1400 ? minutes + 10 : 600;
  }
  const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
  state.counters["us_per_record"] = records ? us / static_cast<double>(records) : 0;
}
BENCHMARK(BM_FollowStoredRecords)->ArgName("msBetween")->Arg(20)->Arg(125)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  return orvane::bench::RunWithGuiApplication<QApplication>(argc, argv, [] { TheWindow().reset(); });
}
