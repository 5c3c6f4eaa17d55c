// The forecasts' reader of month and year files, its parse cache, and the
// two forecast models run over a history made of the fuzzed file (the same
// bytes stand for the month of this and the two years before, and for
// their year files).
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzInput.h"
#include "forecast/DataFileTable.h"
#include "forecast/DayForecastModel.h"
#include "forecast/ForecastFileCache.h"
#include "forecast/ForecastFileNames.h"
#include "forecast/YearForecastModel.h"
#include "store/DataFiles.h"
#include "store/YearColumns.h"

using namespace orvane;

namespace {

// Every value column a month or a year file has, and one on either side.
void ReadEveryValue(const DataFileTable& table) {
  for (size_t i = 0; i < table.rowCount(); ++i) {
    (void)table.row(i);
    for (int c = 0; c <= kYearColumnCount + 1; ++c) (void)table.value(i, c);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzInput in(data, size);
  const int model = in.Pick(0, 4);
  const int day = in.Pick(0, 32);
  const int hour = in.Pick(0, 25);
  const std::string_view bytes = in.Rest();

  ReadEveryValue(ParseDataFile(bytes, DataFileLayout::Month));
  ReadEveryValue(ParseDataFile(bytes, DataFileLayout::Year));

  fuzz::ClearScratchFolder();
  const std::string folder = fuzz::ScratchFolder();
  for (int year = 2004; year <= 2006; ++year) {
    fuzz::WriteScratchFile(MonthFileName(year, 7, 2, 7), bytes);
    fuzz::WriteScratchFile(YearFileName(year, 2, 7), bytes);
  }
  ForecastFileCache cache(4);
  if (auto table = cache.load(MonthFilePath(folder, 2006, 7, 2, 7), DataFileLayout::Month)) ReadEveryValue(*table);

  if (model < 4) {
    const DayForecastRequest request{folder, 2006, 7, day, hour, 2, 7};
    (void)ForecastDay(static_cast<DayElement>(model), request, &cache);
  } else {
    const YearForecastRequest request{folder, 2006, 7, 1 + day % 4, 2, 7};
    (void)ForecastTwelveMonths(request, &cache);
  }
  return 0;
}
