// Cost of a backup of a large data folder: 8 groups of 16 stations with 60
// days of day files, their month and year files (8,192 files), copied in
// the window's steps into a new folder below a destination, every copy
// flushed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/LocalTime.h"
#include "server/BackupJob.h"

namespace {

namespace fs = std::filesystem;

constexpr int kGroups = 8;
constexpr int kStations = 16;
constexpr int kDays = 60;
// About what a full day, month and year file of one station holds.
constexpr size_t kDayBytes = 16 * 1024;
constexpr size_t kMonthBytes = 60 * 1024;
constexpr size_t kYearBytes = 30 * 1024;

std::string FreshFolder() {
  std::string tmpl = (fs::temp_directory_path() / "orvane-bench-XXXXXX").string();
  char* p = ::mkdtemp(tmpl.data());
  return p ? std::string(p) : std::string();
}

void WriteFile(const std::string& path, size_t bytes) {
  std::ofstream(path, std::ios::binary) << std::string(bytes, '0');
}

// 16 October to 14 December 2026: three months of one year.
std::string MakeDataFolder(const std::string& root) {
  const std::string data = root + "/Data";
  fs::create_directories(data);
  char name[64];
  for (int g = 1; g <= kGroups; ++g)
    for (int s = 1; s <= kStations; ++s) {
      for (int d = 0; d < kDays; ++d) {
        const int month = d < 16 ? 10 : d < 46 ? 11 : 12;
        const int day = d < 16 ? 16 + d : d < 46 ? d - 15 : d - 45;
        std::snprintf(name, sizeof name, "/D26%02d%02d_%02d%02d.csv", month, day, g, s);
        WriteFile(data + name, kDayBytes);
      }
      for (int month = 10; month <= 12; ++month) {
        std::snprintf(name, sizeof name, "/M26%02d_%02d%02d.csv", month, g, s);
        WriteFile(data + name, kMonthBytes);
      }
      std::snprintf(name, sizeof name, "/Y2026_%02d%02d.csv", g, s);
      WriteFile(data + name, kYearBytes);
    }
  WriteFile(root + "/orvane.ini", 4096);
  return data;
}

void BM_BackupOfALargeDataFolder(benchmark::State& state) {
  const std::string root = FreshFolder();
  orvane::BackupPlan plan;
  plan.dataFolder = MakeDataFolder(root);
  plan.settingsFile = root + "/orvane.ini";
  plan.now = orvane::MakeLocalDate(2026, 12, 14) + 0.5;
  int64_t files = 0;
  for (auto _ : state) {
    state.PauseTiming();
    plan.destination = root + "/Save";
    fs::remove_all(plan.destination);
    fs::create_directories(plan.destination);
    state.ResumeTiming();
    orvane::BackupCopier copier(plan);
    if (!copier.Begin()) state.SkipWithError(copier.Error().c_str());
    orvane::BackupCopier::Step step = orvane::BackupCopier::Step::kMore;
    while (step != orvane::BackupCopier::Step::kFinished && step != orvane::BackupCopier::Step::kFailed)
      step = copier.Next(256 * 1024);  // the window's step
    if (step == orvane::BackupCopier::Step::kFailed) state.SkipWithError(copier.Error().c_str());
    files += copier.FileCount();
  }
  state.SetItemsProcessed(files);
  fs::remove_all(root);
}
BENCHMARK(BM_BackupOfALargeDataFolder)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
