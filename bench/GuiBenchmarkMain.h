#pragma once
// main() of a benchmark that draws: Qt's fonts measure the texts, and they
// need an application (offscreen unless the environment says otherwise).
// A benchmark that fills widgets passes QApplication, and `beforeExit`
// deletes its widgets while the application is still there.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <functional>

namespace orvane::bench {

template <class Application = QGuiApplication>
int RunWithGuiApplication(int argc, char** argv, const std::function<void()>& beforeExit = {}) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (beforeExit) beforeExit();
  return 0;
}

}  // namespace orvane::bench
