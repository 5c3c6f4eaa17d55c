#pragma once
// main() of a benchmark that draws: Qt's fonts measure the texts, and they
// need an application (offscreen unless the environment says otherwise).
// A benchmark that fills widgets passes QApplication.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

namespace orvane::bench {

template <class Application = QGuiApplication>
int RunWithGuiApplication(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace orvane::bench
