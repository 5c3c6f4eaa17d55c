#pragma once
// main() of a benchmark that draws: Qt's fonts measure the texts, and they
// need an application (offscreen unless the environment says otherwise).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

namespace orvane::bench {

inline int RunWithGuiApplication(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace orvane::bench
