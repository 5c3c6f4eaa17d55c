// The three-site comparison is rebuilt whenever the user picks sites, steps
// the date or resizes the window: three stations' month and year files
// read for the day, month and year tables, and seven graphs drawn. The
// files are those the demo's stations (group 1, stations 1 to 3, weather
// seed 7) leave after a whole year of collection.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <memory>

#include "../tests/compare/StationFiles.h"
#include "../tests/mainwin/qt/WindowSetup.h"
#include "GuiBenchmarkMain.h"
#include "app/Settings.h"
#include "charts/ChartEngine.h"
#include "compare/ComparisonGraphs.h"
#include "compare/ThreePlaceView.h"
#include "mainwin/qt/ThreeSiteContainer.h"
#include "mainwin/qt/frmTop.h"
#include "platform/CivilCalendar.h"
#include "platform/Clock.h"
#include "platform/FakeClock.h"
#include "platform/qt/ImageSurface.h"
#include "viewdata/ObservationArrays.h"

namespace {

using namespace orvane;

constexpr int kYear = 2026;

class DemoFolder {
 public:
  DemoFolder() {
    dir_ = std::filesystem::temp_directory_path() / "orvane-bench-three-place";
    std::filesystem::create_directories(dir_);
    for (int station = 1; station <= 3; ++station) {
      test::WriteStationYear(dir_.string(), 7, 1, station, kYear, 12, 31);
    }
    Setting.DataFolder = dir_.string();
  }
  ~DemoFolder() { std::filesystem::remove_all(dir_); }

 private:
  std::filesystem::path dir_;
};

DemoFolder& Folder() {
  static DemoFolder folder;
  return folder;
}

const ThreePlaceSites kSites = {SiteStation{1, 1}, SiteStation{1, 2}, SiteStation{1, 3}};

double ViewDate() { return static_cast<double>(platform::DaysFromCivil(kYear, 12, 20) + 25569); }

// Tables, read-back series and the seven graphs on boxes of the window's sizes.
void BM_ThreePlaceViewEngine(benchmark::State& state) {
  Folder();
  ChartEngine engine;
  std::vector<std::unique_ptr<platform::ImageSurface>> boxes;
  const int sizes[kComparisonGraphCount][2] = {{600, 409}, {600, 409}, {600, 409}, {600, 409},
                                               {433, 201}, {433, 201}, {889, 193}};
  for (const auto& s : sizes) boxes.push_back(std::make_unique<platform::ImageSurface>(s[0], s[1]));
  for (auto _ : state) {
    const ThreePlaceComparison view = BuildThreePlaceComparison(kSites, ViewDate(), GraphUnit);
    for (int id = 0; id < kComparisonGraphCount; ++id) {
      DrawThreePlaceGraph(engine, *boxes[static_cast<size_t>(id)], id);
    }
    benchmark::DoNotOptimize(view.grids[kYearGrid].cells.data());
  }
}
BENCHMARK(BM_ThreePlaceViewEngine)->Unit(benchmark::kMillisecond);

// The same as the main window does it: its three-site view rebuilt for
// the sites chosen in its panel, into its five grids and seven graph boxes.
class DemoWindow {
 public:
  DemoWindow() : clock_(int64_t{1797735600} * 1000) {  // 2026-12-20 12:00 JST
    Folder();
    platform::SetCurrentClock(&clock_);
    test::UseFreshSettings(Setting.DataFolder);
    Setting.Groups[1].Name = "東京";
    Setting.Groups[1].Enable = -1;
    for (int s = 1; s <= 3; ++s) {
      Setting.Groups[1].Pluvets[s].Name = "地点" + std::to_string(s);
      Setting.Groups[1].Pluvets[s].Enable = -1;
    }
    top_ = std::make_unique<frmTop>();
    test::ShowLaidOut(*top_, 1280, 900);
    test::OpenThreeSites(*top_, 3);
  }
  ~DemoWindow() {
    top_.reset();
    platform::SetCurrentClock(nullptr);
  }
  frmTop& Top() { return *top_; }

 private:
  platform::FakeClock clock_;
  std::unique_ptr<frmTop> top_;
};

// Made at the first benchmark, deleted before the application ends.
std::unique_ptr<DemoWindow>& TheWindow() {
  static std::unique_ptr<DemoWindow> window;
  return window;
}

void BM_ThreePlaceViewWindow(benchmark::State& state) {
  if (!TheWindow()) TheWindow() = std::make_unique<DemoWindow>();
  frmTop& top = TheWindow()->Top();
  for (auto _ : state) {
    top.RefreshView();
    benchmark::DoNotOptimize(top.ThreeSites()->Grid(kYearGrid)->Table().cells.data());
  }
}
BENCHMARK(BM_ThreePlaceViewWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return orvane::bench::RunWithGuiApplication<QApplication>(argc, argv, [] { TheWindow().reset(); });
}
