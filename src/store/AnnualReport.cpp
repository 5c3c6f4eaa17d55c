#include "store/AnnualReport.h"

#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "store/BrokenOriginal.h"
#include "store/DailySummary.h"
#include "store/DataFiles.h"
#include "store/YearFileFormat.h"

namespace orvane {

AnnualReportResult MakeAnnualReport(const std::string& Path, int32_t Year, int32_t Month, int32_t GroupNo, int32_t ID,
                                    double Latitude, double /*Longitude*/) {
  const std::string monthFile = DataFilePath(Path, MonthFileName(Year, Month, GroupNo, ID));
  const std::string yearFile = DataFilePath(Path, YearFileName(Year, GroupNo, ID));
  if (Month < 1 || Month > 12) return {AnnualReportStatus::BadMonthFile, monthFile, {}};

  auto monthBytes = platform::ReadWholeFile(monthFile);
  if (!platform::FileExists(monthFile) || !monthBytes) return {AnnualReportStatus::MonthFileMissing, monthFile, {}};
  HourlyMonth hours = EmptyHourlyMonth();
  if (!ReadMonthHours(*monthBytes, hours)) return {AnnualReportStatus::BadMonthFile, monthFile, {}};

  const int days = kBuilderMonthLength[Month];
  std::array<DayRow, 32> summary;  // every cell starts missing
  for (int d = 1; d <= days; ++d) {
    summary[d] = SummarizeDay(hours[d]);
    AddDerivedQuantities(summary[d], Latitude, Month, d);
  }

  YearTable table;
  size_t unreadLines = 0;
  if (auto yearBytes = platform::ReadWholeFile(yearFile)) unreadLines = ReadYearLines(*yearBytes, Year, table).unreadLines;
  for (int d = 1; d <= days; ++d) table[Month][d] = summary[d];

  AnnualReportResult result{AnnualReportStatus::Written, yearFile, {}};
  if (unreadLines > 0 && platform::FileExists(yearFile)) {
    const auto side = KeepOriginalAside(yearFile);
    if (!side) return {AnnualReportStatus::WriteFailed, yearFile, {}};
    result.keptOriginalAs = *side;
  }
  if (!platform::ReplaceFileAtomic(yearFile, ComposeYearFile(Year, table)))
    return {AnnualReportStatus::WriteFailed, yearFile, result.keptOriginalAs};
  return result;
}

}  // namespace orvane
