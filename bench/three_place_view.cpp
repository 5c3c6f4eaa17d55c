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
#include "GuiBenchmarkMain.h"
#include "app/Settings.h"
#include "charts/ChartEngine.h"
#include "compare/ComparisonGraphs.h"
#include "compare/ThreePlaceView.h"
#include "compare/qt/ThreePlaceViewBuilder.h"
#include "platform/CivilCalendar.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/SurfaceWidget.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/qt/ReportGrid.h"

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

// The same through the view builder into report grids and graph boxes.
void BM_ThreePlaceViewWidgets(benchmark::State& state) {
  Folder();
  std::array<std::unique_ptr<ReportGrid>, kThreePlaceGridCount> grids;
  std::array<std::unique_ptr<platform::SurfaceWidget>, kComparisonGraphCount> boxes;
  ThreePlaceTargets targets;
  for (size_t g = 0; g < grids.size(); ++g) {
    grids[g] = std::make_unique<ReportGrid>();
    grids[g]->resize(g == kYearGrid ? 900 : 289, 600);
    targets.grids[g] = grids[g].get();
  }
  for (size_t b = 0; b < boxes.size(); ++b) {
    boxes[b] = std::make_unique<platform::SurfaceWidget>();
    boxes[b]->resize(b < 4 ? 600 : b < 6 ? 433 : 889, b < 4 ? 409 : 200);
    targets.boxes[b] = boxes[b].get();
  }
  for (auto _ : state) {
    ShowThreePlaceData(targets, kSites, ViewDate());
    benchmark::DoNotOptimize(grids[kYearGrid]->Table().cells.data());
  }
}
BENCHMARK(BM_ThreePlaceViewWidgets)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return orvane::bench::RunWithGuiApplication<QApplication>(argc, argv);
}
