// The 24-hour forecasts of all four elements and the 12-month forecast are
// rebuilt together on every view refresh; with 26 years of history they
// read some 80 month and year files. Cold: every model parses its own
// files, or a fresh cache shares them; warm: the cache already holds them.
// The view benchmarks add what a view build does beyond the models: its
// own observation reads and the drawing of every picture (800 x 330 pixels,
// the size of a forecast tab).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "GuiBenchmarkMain.h"
#include "forecast/DayForecastDrawing.h"
#include "forecast/DayForecastModel.h"
#include "forecast/DayForecastView.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/TwelveMonthDrawing.h"
#include "forecast/TwelveMonthView.h"
#include "forecast/YearForecastModel.h"
#include "platform/TextCodec.h"
#include "platform/qt/ImageSurface.h"

namespace {

using namespace orvane;

// The history spans 1999 through 2024, and every request below asks about kLastYear, so the
// forecasts draw on all years before it.
constexpr int kFirstYear = 1999;
constexpr int kLastYear = 2024;  // 26 years

// Months are 1-based, so kDays[0] is a placeholder; the divisible-by-four leap rule gives February
// 29 days in 2000, 2004, …, 2024.
int DaysOf(int year, int month) {
  static const int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && year % 4 == 0 ? 29 : kDays[month];
}

// A fixed-seed linear congruential generator, so every run writes byte-identical files; unsigned
// arithmetic wraps modulo 2^32.
class Noise {
 public:
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits divided by 2^24 lie in [0, 1), so the result lies in [-0.5, 0.5).
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) - 0.5;
  }

 private:
  uint32_t state_ = 12345;
};

// Month and year files of station 1 of group 1 for every year, as the
// collector writes them.
class Station {
 public:
  Station() {
    // The process id in the folder name keeps two benchmark runs at once from writing into each
    // other's files.
    dir_ = std::filesystem::temp_directory_path() / ("orvane-bench-forecast-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    for (int y = kFirstYear; y <= kLastYear; ++y) {
      for (int m = 1; m <= 12; ++m) WriteMonth(y, m);
      WriteYear(y);
    }
  }
  ~Station() { std::filesystem::remove_all(dir_); }
  std::string folder() const { return dir_.string(); }

 private:
  // A yearly curve in degrees: month 1 gives 15 - 10·cos 0 = 5.0, and month 7 gives 6·0.5236 ≈
  // 3.1416, cos ≈ -1, so about 25.0.
  double Season(int month) const { return 15.0 - 10.0 * std::cos((month - 1) * 0.5236); }

  // Writes one row per hour 1..24 of every day, with the header encoded to CP932 as the
  // collector's files are.
  void WriteMonth(int y, int m) {
    std::string text = platform::ToCp932(
        "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,地中温度");
    text += "\r\n";
    char line[256];
    for (int d = 1; d <= DaysOf(y, m); ++d) {
      for (int h = 1; h <= 24; ++h) {
        // Daily swing: zero at hour 9, +1 at hour 15, -1 at hour 3.
        const double day = std::sin((h - 9) * 0.2618);
        const double temp = Season(m) + 5 * day + 2 * noise_.next();
        // Radiation is zero outside hours 6..18, and the noise can push a small value below zero,
        // hence the clamp in the row.
        const double solar = h < 6 || h > 18 ? 0.0 : 1.5 * std::sin((h - 6) * 0.2618) + 0.3 * noise_.next();
        // Row fields follow the header: rain, temperature, humidity, pressure, wind direction,
        // mean and peak wind, peak direction, radiation, dew point (temperature - 5) and ground
        // temperature (the season value).
        std::snprintf(line, sizeof line,
                      "\"%02d/%02d/%02d\",\"%02d:00\",0.0,%.1f,%.1f,1010.2,225.0,%.1f,%.1f,247.5,%.2f,%.1f,%.1f\r\n",
                      y % 100, m, d, h, temp, 70 - 20 * day + 10 * noise_.next(), 2.5 + day + noise_.next(), 5.0 + day,
                      solar < 0 ? 0.0 : solar, temp - 5, Season(m));
        text += line;
      }
    }
    // July 2024 becomes "M2407_0101.csv".
    Write(dir_ / Name("M%02d%02d_0101.csv", y % 100, m), text);
  }

  // One row per day of the year, with daily mean, maximum and minimum near Season(m); the other
  // columns are constant.
  void WriteYear(int y) {
    std::string text = platform::ToCp932(
        "年月日,降水量,平均気温,最高気温,最低気温,湿度,気圧,最多風向,平均風速,最大瞬間風速,最大時風向,"
        "日射,露点温度,日照,可照時間,純放射,水面蒸発,地中温度");
    text += "\r\n";
    char line[256];
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DaysOf(y, m); ++d) {
        const double mean = Season(m) + 3 * noise_.next();
        std::snprintf(
            line, sizeof line,
            "\"%02d/%02d/%02d\",1.5,%.1f,%.1f,%.1f,65.0,1012.4,NNE,2.3,9.8,NE,12.35,5.2,6.1,11.9,5.12,2.3,14.0\r\n",
            y % 100, m, d, mean, mean + 5 + noise_.next(), mean - 5 + noise_.next());
        text += line;
      }
    }
    // "Y2024_0101.csv"; the pattern has a single conversion, so the second argument is ignored.
    Write(dir_ / Name("Y%04d_0101.csv", y, 0), text);
  }

  static std::string Name(const char* pattern, int a, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, pattern, a, b);
    return buf;
  }
  static void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  std::filesystem::path dir_;
  Noise noise_;
};

// A function-local static: the 26 years of files are written on the first call, shared by every
// benchmark, and removed at program exit.
Station& TheStation() {
  static Station station;
  return station;
}

constexpr DayElement kElements[] = {DayElement::Temperature, DayElement::Solar, DayElement::Humidity, DayElement::Wind};

// Builds the four 24-hour forecasts and the 12-month forecast through the one cache passed in, so
// later models reuse files the earlier ones parsed.
void RunFive(ForecastFileCache* cache, benchmark::State& state) {
  const std::string folder = TheStation().folder();
  const DayForecastRequest day{folder, kLastYear, 7, 20, 14, 1, 1};
  const YearForecastRequest year{folder, kLastYear, 7, 2, 1, 1};
  for (DayElement e : kElements) {
    DayForecastResult result = ForecastDay(e, day, cache);
    // A non-Ok status means the files were not found or read, and the timing would be meaningless,
    // so the run is marked failed instead.
    if (result.status != ForecastStatus::Ok) state.SkipWithError("a forecast found no data");
    benchmark::DoNotOptimize(result);
  }
  YearForecastResult twelve = ForecastTwelveMonths(year, cache);
  if (twelve.status != ForecastStatus::Ok) state.SkipWithError("a forecast found no data");
  benchmark::DoNotOptimize(twelve);
}

// Worst case: every model on its own, each parsing all of its files.
void BM_FiveModelsEachReadingItsOwnFiles(benchmark::State& state) {
  const std::string folder = TheStation().folder();
  const DayForecastRequest day{folder, kLastYear, 7, 20, 14, 1, 1};
  const YearForecastRequest year{folder, kLastYear, 7, 2, 1, 1};
  for (auto _ : state) {
    // No cache argument, so each of the five models reads its files alone.
    for (DayElement e : kElements) benchmark::DoNotOptimize(ForecastDay(e, day));
    benchmark::DoNotOptimize(ForecastTwelveMonths(year));
  }
}
BENCHMARK(BM_FiveModelsEachReadingItsOwnFiles)->Unit(benchmark::kMillisecond);

void BM_FiveForecastsColdCache(benchmark::State& state) {
  // Called before the loop so that writing the files never falls inside the timed part.
  TheStation();
  for (auto _ : state) {
    // A new cache each iteration starts empty; its building and teardown are timed with the
    // forecasts.
    ForecastFileCache cache;
    RunFive(&cache, state);
  }
}
BENCHMARK(BM_FiveForecastsColdCache)->Unit(benchmark::kMillisecond);

void BM_FiveForecastsWarmCache(benchmark::State& state) {
  TheStation();
  ForecastFileCache cache;
  // One untimed run fills the cache, so every timed run finds all files parsed.
  RunFive(&cache, state);
  for (auto _ : state) RunFive(&cache, state);
}
BENCHMARK(BM_FiveForecastsWarmCache)->Unit(benchmark::kMillisecond);

using ViewBuild = void (*)(ForecastFileCache*, platform::ImageSurface&, benchmark::State&);

// Every build parses its files afresh.
void RunCold(benchmark::State& state, ViewBuild build, int width, int height) {
  TheStation();
  // The picture is allocated once, outside the loop, and redrawn each iteration.
  platform::ImageSurface picture(width, height);
  for (auto _ : state) {
    ForecastFileCache cache;
    build(&cache, picture, state);
  }
}

// The parse cache already holds the files, as after the first build.
void RunWarm(benchmark::State& state, ViewBuild build, int width, int height) {
  TheStation();
  platform::ImageSurface picture(width, height);
  ForecastFileCache cache;
  // Untimed first build, which fills the cache.
  build(&cache, picture, state);
  for (auto _ : state) build(&cache, picture, state);
}

// The whole 24-hour view as the main window builds it: each element's
// observations and model, and its picture.
void BuildAndDrawDayViews(ForecastFileCache* cache, platform::ImageSurface& picture, benchmark::State& state) {
  const DayViewRequest request{TheStation().folder(), kLastYear, 7, 20, 14, 1, 1};
  for (DayElement e : kElements) {
    const DayForecastView v = BuildDayForecastView(e, request, cache);
    if (!v.hasForecast()) state.SkipWithError("a 24-hour view found no data");
    // All four elements draw into the same picture, one after another.
    DrawDayForecastView(picture, v);
  }
}

void BuildAndDrawTwelveMonths(ForecastFileCache* cache, platform::ImageSurface& picture, benchmark::State& state) {
  const TwelveMonthView v =
      BuildTwelveMonthView(TwelveMonthRequest{TheStation().folder(), kLastYear, 7, 15, 1, 1}, cache);
  if (!v.hasForecast()) state.SkipWithError("the 12-month view found no data");
  DrawTwelveMonthView(picture, v);
}

// 800 x 330 is the forecast tab size; the 12-month view below uses 800 x 400.
void BM_DayForecastViewCold(benchmark::State& state) { RunCold(state, BuildAndDrawDayViews, 800, 330); }
BENCHMARK(BM_DayForecastViewCold)->Unit(benchmark::kMillisecond);

void BM_DayForecastViewWarm(benchmark::State& state) { RunWarm(state, BuildAndDrawDayViews, 800, 330); }
BENCHMARK(BM_DayForecastViewWarm)->Unit(benchmark::kMillisecond);

// The drawing alone: the four pictures drawn from built views.
void BM_DayForecastViewRedraw(benchmark::State& state) {
  platform::ImageSurface picture(800, 330);
  // Views are built once with no cache, before the timed loop, so only drawing is measured; each
  // element's view is stored at the index of its enum value.
  DayForecastViewSet set;
  for (DayElement e : kElements) {
    set.views[static_cast<size_t>(e)] =
        BuildDayForecastView(e, DayViewRequest{TheStation().folder(), kLastYear, 7, 20, 14, 1, 1}, nullptr);
  }
  for (auto _ : state) {
    for (const DayForecastView& v : set.views) DrawDayForecastView(picture, v);
  }
}
BENCHMARK(BM_DayForecastViewRedraw)->Unit(benchmark::kMillisecond);

void BM_TwelveMonthViewCold(benchmark::State& state) { RunCold(state, BuildAndDrawTwelveMonths, 800, 400); }
BENCHMARK(BM_TwelveMonthViewCold)->Unit(benchmark::kMillisecond);

void BM_TwelveMonthViewWarm(benchmark::State& state) { RunWarm(state, BuildAndDrawTwelveMonths, 800, 400); }
BENCHMARK(BM_TwelveMonthViewWarm)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return orvane::bench::RunWithGuiApplication(argc, argv); }
