// The dew point of one stored record: CalcDewPoint over the temperatures
// and humidities a station sends (raw tenths), from humid to very dry air,
// where the scan from the air temperature down to the dew point is long.
#include <benchmark/benchmark.h>

#include <vector>

#include "link/DewPoint.h"

namespace {

void BM_CalcDewPoint(benchmark::State& state) {
  const double humidity = static_cast<double>(state.range(0));
  std::vector<double> temps;
  for (int t = -300; t <= 400; t += 7) temps.push_back(t * 0.1);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvane::CalcDewPoint(temps[i], humidity));
    i = (i + 1) % temps.size();
  }
}
BENCHMARK(BM_CalcDewPoint)->ArgName("humidity")->Arg(95)->Arg(50)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
