/*
 * Each loader opens the file with its key columns, slot kind and expected row count, reads it with
 * LoadDataFile, then pulls named columns into the Raw arrays. The error check comes last, so the
 * arrays are filled before any message.
 */
#include "viewdata/ViewLoaders.h"

#include <utility>

#include "app/Settings.h"
#include "viewdata/ColumnReader.h"
#include "viewdata/DataFileLines.h"
#include "viewdata/FieldText.h"
#include "viewdata/ObservationArrays.h"

namespace orvane {
namespace {

// The Raw array each element of a day or month file fills.
const PerElement<Series*> kRawArrays{{&RawRain, &RawTemp, &RawHumi, &RawAtmo, &RawWDir, &RawWind, &RawMaxWind,
                                      &RawMaxWindDir, &RawSun, &RawDPoint, &RawGTemp}};

void TakeValueColumns() {
  // Every element of kElements reads the column named by its fileName into the Raw array at its
  // id.
  for (const auto& e : kElements) GetColumnValues(e.fileName, *kRawArrays[e.id]);
}

// Slots of a month file: the days of its month (by name) times 24.
int MonthFileRows(const std::string& fileName) {
  // Characters 3-4 of "M" + yymm are the month. A name shorter than 5 characters gives month 0,
  // and a month above 12 or below 0 gives 0 rows.
  const int month = fileName.size() >= 5 ? LeadingInteger(fileName.substr(3, 2)) : 0;
  if (month < 0 || month > 12) return 0;
  return MonthDays[static_cast<size_t>(month)] * 24;
}

}  // namespace

void LoadMonthDataFile(const std::string& fileName, bool showError) {
  LoadStatus = kLoadDataPresent;
  OpenDataFile(DataFilePath(Setting.DataFolder, fileName), {kDateColumnName, kTimeColumnName}, kSlotHourlyMonth,
               MonthFileRows(fileName));
  LoadDataFile();
  GetColumnText(kDateColumnName, RawDate);
  GetColumnText(kTimeColumnName, RawTime);
  TakeValueColumns();
  if (LoadDataError() && showError) ShowBrokenFileMessage(fileName);
}

void LoadDetailDataFile(const std::string& fileName) {
  LoadStatus = kLoadDataPresent;
  OpenDataFile(DataFilePath(Setting.DataFolder, fileName), {kTimeColumnName}, kSlotTenMinuteDay, 144);
  LoadDataFile();
  GetColumnText(kTimeColumnName, RawTime);
  TakeValueColumns();
  GetColumnText(kGustTimeColumnName, RawMaxWindTime);
  GetColumnValues(kDTypeColumnName, RawDType);
  if (LoadDataError()) ShowBrokenFileMessage(fileName);
}

}  // namespace orvane
