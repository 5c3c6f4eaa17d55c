// The print command's work for the pages that take longest: the detailed
// daily table (146 rows over three sheets), the detailed daily temperature
// page (three graphs of 144 points) and the daily wind page (two graphs and
// the rose), each laid out on a recording with the PDF writer's metrics and
// replayed into a PDF file, from data files written with the simulator's
// weather and loaded by the views.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "../tests/print/PrintFixture.h"
#include "GuiBenchmarkMain.h"
#include "ReportStation.h"
#include "charts/ReportGraphs.h"
#include "platform/qt/ImageSurface.h"
#include "platform/qt/PdfPrintDevice.h"
#include "print/PrintCommand.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/ReportTables.h"

namespace {

using namespace orvane;
using bench::kGroup;
using bench::kShown;
using bench::kStation;
using bench::SerialOf;

// Prints the view the source holds, once per iteration.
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

// Loads the report's view and draws its graphs as the main window does (the
// direction graphs fill the calm directions the wind page prints).
void BuildView(Report family) {
  const double date = SerialOf(kShown);
  if (family == Report::Detail) {
    MakeDetailTable(date, kGroup, kStation, GraphUnit);
  } else {
    MakeDayTable(date, kGroup, kStation, GraphUnit);
    LoadThreeDaysHourlyData(date, kGroup, kStation);
  }
  platform::ImageSurface box(660, 220);
  for (const ReportDrawStep& step : ReportDrawOrder(family)) DrawReportBox(family, step.box, box, date);
}

void BM_DetailedDailyTableToPdf(benchmark::State& state) {
  const bench::ReportStation station("orvane-bench-print");
  test::FakePrintSource source;
  source.date = kShown;
  source.code = 1;
  source.grids[0] = MakeDetailTable(SerialOf(kShown), kGroup, kStation, GraphUnit);
  PrintEachTime(state, source, station.File("page.pdf"));
}
BENCHMARK(BM_DetailedDailyTableToPdf)->Unit(benchmark::kMillisecond);

void BM_GraphPageToPdf(benchmark::State& state, Report family, int code) {
  const bench::ReportStation station("orvane-bench-print");
  test::FakePrintSource source;
  source.date = kShown;
  source.code = code;
  BuildView(family);
  PrintEachTime(state, source, station.File("page.pdf"));
}
BENCHMARK_CAPTURE(BM_GraphPageToPdf, DetailedDailyTemperature, Report::Detail, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GraphPageToPdf, DailyWind, Report::Day, 10)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvane::bench::RunWithGuiApplication(argc, argv); }
