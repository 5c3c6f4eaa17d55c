// The print command's work for the pages that take longest: the detailed
// daily table (146 rows over three sheets), the detailed daily temperature
// page (three graphs of 144 points) and the daily wind page (two graphs and
// the rose), each laid out on a recording with the PDF writer's metrics and
// replayed into a PDF file, from data files written with the simulator's
// weather and loaded by the views.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "GuiBenchmarkMain.h"
#include "../tests/charts/StationFiles.h"
#include "../tests/print/PrintFixture.h"
#include "app/Settings.h"
#include "charts/ReportGraphs.h"
#include "platform/CivilCalendar.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/PdfPrintDevice.h"
#include "print/PrintCommand.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/ReportTables.h"

namespace {

using namespace orvane;

constexpr int kGroup = 1;
constexpr int kStation = 1;
constexpr CivilDate kShown{2006, 9, 20};

double SerialOf(const CivilDate& d) {
  return static_cast<double>(platform::DaysFromCivil(d.year, d.month, d.day) + 25569);
}

class Station {
 public:
  Station() {
    dir_ = std::filesystem::temp_directory_path() / "orvane-bench-print";
    std::filesystem::create_directories(dir_);
    scene::WriteStationFiles(dir_.string(), kShown, kGroup, kStation);
    ViewDataFolder = dir_.string();
    PluvetInfo& p = Setting.Groups[kGroup].Pluvets[kStation];
    p.Enable = p.Collect = p.WindSensor = p.GroundTempSensor = -1;
  }
  ~Station() { std::filesystem::remove_all(dir_); }
  std::string Pdf() const { return (dir_ / "page.pdf").string(); }

 private:
  std::filesystem::path dir_;
};

// Prints `code` of the view the source holds, once per iteration.
void PrintEachTime(benchmark::State& state, const test::FakePrintSource& source, const std::string& pdf) {
  platform::PdfPrintDevice device(pdf);
  bool printing = false;
  for (auto _ : state) {
    if (PrintCurrentView(device, source, printing) != PrintOutcome::Printed) {
      state.SkipWithError("not printed");
      break;
    }
  }
}

// The view's graphs drawn as the main window draws them (the direction
// graphs fill the calm directions the wind page prints).
void DrawView(ReportFamily family, const GraphData& data) {
  std::vector<std::unique_ptr<platform::ImageSurface>> surfaces;
  ReportBoxes boxes{};
  for (size_t i = 0; i < boxes.size(); ++i) {
    surfaces.push_back(std::make_unique<platform::ImageSurface>(660, 220));
    boxes[i] = surfaces.back().get();
  }
  DrawReportGraphs(family, boxes, data, ReportSensors{true, true});
}

void BM_DetailedDailyTableToPdf(benchmark::State& state) {
  Station station;
  test::FakePrintSource source;
  source.date = kShown;
  source.code = 1;
  source.grids[0] = MakeDetailTable(SerialOf(kShown), kGroup, kStation);
  PrintEachTime(state, source, station.Pdf());
}
BENCHMARK(BM_DetailedDailyTableToPdf)->Unit(benchmark::kMillisecond);

void BM_DetailedDailyTemperaturePageToPdf(benchmark::State& state) {
  Station station;
  test::FakePrintSource source;
  source.date = kShown;
  source.code = 2;
  MakeDetailTable(SerialOf(kShown), kGroup, kStation);
  DrawView(ReportFamily::Detail, RawGraphData(kShown));
  PrintEachTime(state, source, station.Pdf());
}
BENCHMARK(BM_DetailedDailyTemperaturePageToPdf)->Unit(benchmark::kMillisecond);

void BM_DailyWindPageToPdf(benchmark::State& state) {
  Station station;
  test::FakePrintSource source;
  source.date = kShown;
  source.code = 10;
  MakeDayTable(SerialOf(kShown), kGroup, kStation);
  LoadThreeDaysHourlyData(SerialOf(kShown), kGroup, kStation);
  DrawView(ReportFamily::Day, ViewGraphData(kShown));
  PrintEachTime(state, source, station.Pdf());
}
BENCHMARK(BM_DailyWindPageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvane::bench::RunWithGuiApplication(argc, argv); }
