// Draws every graph and wind rose of each report on image surfaces the size
// of the report's graph boxes, from data files written with the simulator's
// weather and loaded by the report tables, as a view rebuild does on every
// resize, every change of date and every 5 s during collection.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "GuiBenchmarkMain.h"
#include "ReportStation.h"
#include "charts/ReportGraphs.h"
#include "platform/qt/ImageSurface.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/ReportTables.h"

namespace {

using namespace orvane;

using bench::kShown;
using bench::SerialOf;
constexpr int kGroup = bench::kGroup;
constexpr int kStation = bench::kStation;

// The station's files in a temporary folder, loaded by the tables.
struct Station : bench::ReportStation {
  Station() : ReportStation("orvane-bench-charts") {}
};

// The boxes of a report, 660 x 220 pixels, the roses 400 x 360, drawn in
// the order of the view's build (the station has every sensor).
void Run(benchmark::State& state, Report family, int boxCount) {
  std::vector<std::unique_ptr<platform::ImageSurface>> boxes;
  for (int i = 0; i < boxCount; ++i) {
    const bool rose = i == 8 || i == 11;
    boxes.push_back(std::make_unique<platform::ImageSurface>(rose ? 400 : 660, rose ? 360 : 220));
  }
  for (auto _ : state) {
    for (const ReportDrawStep& step : ReportDrawOrder(family)) {
      DrawReportBox(family, step.box, *boxes[static_cast<size_t>(step.box)], SerialOf(kShown));
    }
    benchmark::DoNotOptimize(boxes.back()->Image().constBits());
  }
}

void BM_DetailedDailyReportGraphs(benchmark::State& state) {
  Station station;
  MakeDetailTable(SerialOf(kShown), kGroup, kStation, GraphUnit);
  Run(state, Report::Detail, 13);
}
BENCHMARK(BM_DetailedDailyReportGraphs)->Unit(benchmark::kMillisecond);

void BM_DailyReportGraphs(benchmark::State& state) {
  Station station;
  MakeDayTable(SerialOf(kShown), kGroup, kStation, GraphUnit);
  LoadThreeDaysHourlyData(SerialOf(kShown), kGroup, kStation);
  Run(state, Report::Day, 13);
}
BENCHMARK(BM_DailyReportGraphs)->Unit(benchmark::kMillisecond);

void BM_MonthlyReportGraphs(benchmark::State& state) {
  Station station;
  MakeMonthTable(SerialOf(kShown), kGroup, kStation, GraphUnit);
  LoadTwoMonthsDailyData(SerialOf(kShown), kGroup, kStation);
  Run(state, Report::Month, 16);
}
BENCHMARK(BM_MonthlyReportGraphs)->Unit(benchmark::kMillisecond);

void BM_YearlyReportGraphs(benchmark::State& state) {
  Station station;
  MakeYearTable(SerialOf(kShown), kGroup, kStation, GraphUnit);
  Run(state, Report::Year, 16);
}
BENCHMARK(BM_YearlyReportGraphs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvane::bench::RunWithGuiApplication(argc, argv); }
