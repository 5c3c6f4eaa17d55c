// View rebuilds load their data files on every refresh and every resize of
// the main window, so each of these must stay far below one frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Settings.h"
#include "platform/TextCodec.h"
#include "viewdata/Calendar.h"
#include "viewdata/ObservationArrays.h"
#include "viewdata/PeriodExtraction.h"
#include "viewdata/TenDayStatistics.h"
#include "viewdata/ViewLoaders.h"

namespace {

using namespace orvane;

std::string Two(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

void WriteCp932(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << platform::ToCp932(text);
}

// Complete year files of 2006 and 2007 and month files of June and July
// 2007 for station 1 of group 1, as the collector writes them.
class DataFolder {
 public:
  DataFolder() {
    dir_ = std::filesystem::temp_directory_path() / "orvane-bench-viewdata";
    std::filesystem::create_directories(dir_);
    for (int year : {2006, 2007}) WriteYear(year);
    for (int month : {6, 7}) WriteMonth(2007, month);
    Setting.DataFolder = dir_.string();
  }
  ~DataFolder() { std::filesystem::remove_all(dir_); }

 private:
  void WriteYear(int year) {
    std::string text =
        "年月日,降水量,平均気温,最高気温,最低気温,湿度,気圧,最多風向,平均風速,最大瞬間風速,最大時風向,"
        "日射,露点温度,日照,可照時間,純放射,水面蒸発,地中温度\r\n";
    for (int m = 1; m <= 12; ++m) {
      for (int d = 1; d <= DaysInMonth(m, year); ++d) {
        text += "\"" + Two(year) + "/" + Two(m) + "/" + Two(d) +
                "\",1.5,12.3,18.2,6.1,65.0,1012.4,NNE,2.3,9.8,NE,12.35,5.2,6.1,11.9,5.12,2.3,14.0\r\n";
      }
    }
    WriteCp932(dir_ / YearFileName(year, 1, 1), text);
  }
  void WriteMonth(int year, int month) {
    std::string text =
        "年月日,時刻,降水量,気温,湿度,気圧,風向,平均風速,最大瞬間風速,最大時風向,日射量,露点温度,"
        "地中温度\r\n";
    for (int d = 1; d <= DaysInMonth(month, year); ++d) {
      for (int h = 1; h <= 24; ++h) {
        text += "\"" + Two(year) + "/" + Two(month) + "/" + Two(d) + "\",\"" + Two(h) +
                ":00\",0.5,21.3,88.0,1006.1,180.0,1.2,2.5,202.5,0.35,19.2,22.4\r\n";
      }
    }
    WriteCp932(dir_ / MonthFileName(year, month, 1, 1), text);
  }

  std::filesystem::path dir_;
};

DataFolder& Folder() {
  static DataFolder folder;
  return folder;
}

// The yearly report: its year file and the 36 ten-day periods.
void BM_YearView(benchmark::State& state) {
  Folder();
  for (auto _ : state) {
    LoadYearDataFile(YearFileName(2007, 1, 1), true);
    ComputeTenDayStatistics();
    benchmark::DoNotOptimize(ViewRain.data());
  }
}
BENCHMARK(BM_YearView)->Unit(benchmark::kMicrosecond);

// The monthly report: the month of its year file and, for the graphs, that
// month with the one before from two year files.
void BM_MonthView(benchmark::State& state) {
  Folder();
  const double date = 39083.0;  // 2007-01-01
  for (auto _ : state) {
    LoadYearDataFile(YearFileName(2007, 1, 1), true);
    ExtractMonthFromYearData(2007, 1);
    LoadTwoMonthsDailyData(date, 1, 1);
    benchmark::DoNotOptimize(ViewRain.data());
  }
}
BENCHMARK(BM_MonthView)->Unit(benchmark::kMicrosecond);

// The daily report: one day of its month file and three days for the graphs.
void BM_DayView(benchmark::State& state) {
  Folder();
  const double date = 39264.0;  // 2007-07-01
  for (auto _ : state) {
    LoadMonthDataFile(MonthFileName(2007, 7, 1, 1), true);
    ExtractDayFromMonthData(1);
    LoadThreeDaysHourlyData(date, 1, 1);
    benchmark::DoNotOptimize(ViewTemp.data());
  }
}
BENCHMARK(BM_DayView)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
