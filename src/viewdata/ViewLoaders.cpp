#include "viewdata/ViewLoaders.h"

#include <utility>

#include "viewdata/ColumnReader.h"
#include "viewdata/DataFileLines.h"
#include "viewdata/FieldText.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

// The value columns of day and month files and the Raw arrays they fill.
const std::pair<const char*, Series*> kValueColumns[] = {
    {"降水量", &RawRain},       {"気温", &RawTemp},         {"湿度", &RawHumi},
    {"気圧", &RawAtmo},         {"風向", &RawWDir},         {"平均風速", &RawWind},
    {"最大瞬間風速", &RawMaxWind}, {"最大時風向", &RawMaxWindDir}, {"日射量", &RawSun},
    {"露点温度", &RawDPoint},   {"地中温度", &RawGTemp},
};

void TakeValueColumns() {
  for (const auto& [name, series] : kValueColumns) GetColumnValues(name, *series);
}

// Slots of a month file: the days of its month (by name) times 24.
int MonthFileRows(const std::string& fileName) {
  const int month = fileName.size() >= 5 ? LeadingInteger(fileName.substr(3, 2)) : 0;
  if (month < 0 || month > 12) return 0;
  return MonthDays[static_cast<size_t>(month)] * 24;
}

}  // namespace

void LoadMonthDataFile(const std::string& fileName, bool showError) {
  LoadStatus = kLoadDataPresent;
  OpenDataFile(JoinDataPath(ViewDataFolder, fileName), {"年月日", "時刻"}, kSlotHourlyMonth,
               MonthFileRows(fileName));
  LoadDataFile();
  GetColumnText("年月日", RawDate);
  GetColumnText("時刻", RawTime);
  TakeValueColumns();
  if (LoadDataError() && showError) ShowBrokenFileMessage(fileName);
}

void LoadDetailDataFile(const std::string& fileName) {
  LoadStatus = kLoadDataPresent;
  OpenDataFile(JoinDataPath(ViewDataFolder, fileName), {"時刻"}, kSlotTenMinuteDay, 144);
  LoadDataFile();
  GetColumnText("時刻", RawTime);
  TakeValueColumns();
  GetColumnText("最大風速起時", RawMaxWindTime);
  GetColumnValues("DTYPE", RawDType);
  if (LoadDataError()) ShowBrokenFileMessage(fileName);
}

}  // namespace orvane
