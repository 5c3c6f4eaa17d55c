// Cost of writing one number: a data-file field (FormatFixed, one or two
// decimals), a table cell of a single-precision value and an axis label,
// over values spread as readings are (temperatures, pressures, rainfall,
// radiation, with negatives and values that round to zero).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/NumberFormat.h"
#include "store/DataFileText.h"

namespace {

std::vector<double> Readings() {
  std::vector<double> v;
  for (int i = 0; i < 1024; ++i) {
    switch (i % 4) {
      case 0: v.push_back(-15.0 + 0.1 * (i % 500)); break;     // temperature
      case 1: v.push_back(980.0 + 0.1 * (i % 600)); break;     // pressure
      case 2: v.push_back(0.01 * (i % 300)); break;            // radiation
      default: v.push_back((i % 7) * 0.5 + 0.1 * 0.3); break;  // rain, a sum
    }
  }
  return v;
}

void BM_FormatFixed(benchmark::State& state) {
  const std::vector<double> values = Readings();
  const int decimals = static_cast<int>(state.range(0));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvane::FormatFixed(values[i], decimals));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_FormatFixed)->ArgName("decimals")->Arg(1)->Arg(2);

void BM_FormatSingleCell(benchmark::State& state) {
  std::vector<float> values;
  for (double v : Readings()) values.push_back(static_cast<float>(v));
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvane::FormatSingle(values[i], "##0.0"));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_FormatSingleCell);

void BM_FormatNumberAxis(benchmark::State& state) {
  const std::vector<double> values = Readings();
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvane::FormatNumber(values[i], "#0.0"));
    i = (i + 1) % values.size();
  }
}
BENCHMARK(BM_FormatNumberAxis);

}  // namespace

BENCHMARK_MAIN();
