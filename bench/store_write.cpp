// Cost of storing observation records: one day of 10-minute records for
// 16 stations through the day-file merge, with the hourly month-file merge
// and the year-file rebuild after midnight that the records trigger.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/LocalTime.h"
#include "app/Settings.h"
#include "store/ReportFileA.h"

namespace {

constexpr int kStations = 16;
constexpr int kRecordsPerDay = 144;

std::string FreshFolder() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "orvane-bench-XXXXXX").string();
  char* p = ::mkdtemp(tmpl.data());
  return p ? std::string(p) + "/" : std::string();
}

bool StoreRecord(const std::string& folder, int station, double date, int i) {
  orvane::clsCore_ReportFileA a;
  a.GroupNo = 1;
  a.ID = station;
  a.Path = folder;
  a.Latitude = 35.0;
  a.Longitude = 139.0;
  orvane::ObservationRecord r;
  r.date = date;
  r.values = orvane::ObservationValues{.Temp = 20.0 + 0.1 * (i % 50),
                                       .Humi = 60.0 + i % 30,
                                       .Atmo = 1008.0,
                                       .Sun = 0.05 * (i % 10),
                                       .DPoint = 12.0,
                                       .Rain = 0.5,
                                       .WDir = 22.5 * (i % 16),
                                       .Wind = 2.0,
                                       .GTemp = 22.0,
                                       .MaxWindDir = 45.0,
                                       .MaxWind = 3.0 + i % 5};
  r.MaxWindTime = 300;
  return a.WriteData(r);
}

// Records in collection order: every station's record of a time stamp,
// then the next time stamp, from 00:10 to "24:00" of 15 July 2006.
void BM_StoreOneDayOfSixteenStations(benchmark::State& state) {
  orvane::TimeZoneBias = -540;
  const double day = orvane::MakeLocalDate(2006, 7, 15);
  int64_t records = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string folder = FreshFolder();
    orvane::Setting.DataFolder = folder;
    orvane::Setting.LogFolder = folder + "Log";
    state.ResumeTiming();
    for (int i = 1; i <= kRecordsPerDay; ++i)
      for (int s = 1; s <= kStations; ++s) benchmark::DoNotOptimize(StoreRecord(folder, s, day + i / 144.0, i));
    records += kStations * kRecordsPerDay;
    state.PauseTiming();
    std::filesystem::remove_all(folder);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(records);
}
BENCHMARK(BM_StoreOneDayOfSixteenStations)->Unit(benchmark::kMillisecond)->Iterations(3);

// One record at the end of a full day: the largest day file to merge.
void BM_StoreRecordIntoAFullDay(benchmark::State& state) {
  orvane::TimeZoneBias = -540;
  const std::string folder = FreshFolder();
  orvane::Setting.DataFolder = folder;
  orvane::Setting.LogFolder = folder + "Log";
  const double day = orvane::MakeLocalDate(2006, 7, 15);
  for (int i = 1; i <= kRecordsPerDay; ++i) StoreRecord(folder, 1, day + i / 144.0, i);
  for (auto _ : state) benchmark::DoNotOptimize(StoreRecord(folder, 1, day + 143 / 144.0, 143));
  state.SetItemsProcessed(state.iterations());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StoreRecordIntoAFullDay)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
