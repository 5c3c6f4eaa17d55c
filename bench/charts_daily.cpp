// Draws the eleven graphs of a detailed daily report (144 points each) on
// image surfaces the size of the report's graph boxes, as a view rebuild
// does on every resize and every 5 s during collection.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <vector>

#include "../tests/charts/DailyScene.h"
#include "charts/ChartEngine.h"
#include "platform/qt/ImageSurface.h"

namespace {

void BM_DetailedDailyReportGraphs(benchmark::State& state) {
  orvane::ChartEngine engine;
  const auto elements = orvane::scene::ElevenElements();
  const auto dtypes = orvane::scene::DayDTypes();
  std::vector<std::unique_ptr<orvane::platform::ImageSurface>> boxes;
  for (size_t i = 0; i < elements.size(); ++i) {
    boxes.push_back(std::make_unique<orvane::platform::ImageSurface>(660, 220));
  }
  for (auto _ : state) {
    for (size_t i = 0; i < elements.size(); ++i) {
      orvane::scene::DrawDailyGraph(engine, *boxes[i], elements[i], dtypes);
    }
    benchmark::DoNotOptimize(boxes.back()->Image().constBits());
  }
}
BENCHMARK(BM_DetailedDailyReportGraphs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
