/*
 * Rebuilds one month of a station's year file. The month file is read into hourly rows, and each
 * day is summarised and given derived quantities from the latitude. Those days replace that month
 * in the table read from the existing year file. The whole file is then composed again and
 * replaced atomically. No write happens when the result matches the file. When the year reader
 * dropped lines, the old file is set aside first.
 */
#include "store/AnnualReport.h"

#include "platform/AtomicFile.h"
#include "platform/FileSystem.h"
#include "store/BrokenOriginal.h"
#include "store/DailySummary.h"
#include "store/DataFiles.h"
#include "store/YearFileFormat.h"

namespace orvane {

AnnualReportResult MakeAnnualReport(const std::string& Path, int32_t Year, int32_t Month, int32_t GroupNo, int32_t ID,
                                    double Latitude, double /*Longitude*/, DaysSummarised summarised) {
  const std::string monthFile = DataFilePath(Path, MonthFileName(Year, Month, GroupNo, ID));
  const std::string yearFile = DataFilePath(Path, YearFileName(Year, GroupNo, ID));
  // The month is checked before the file is read; it also indexes kBuilderMonthLength.
  if (Month < 1 || Month > 12) return {AnnualReportStatus::BadMonthFile, monthFile, {}};

  auto monthBytes = platform::ReadWholeFile(monthFile);
  // A month file that is absent and one that cannot be read both report MonthFileMissing.
  if (!platform::FileExists(monthFile) || !monthBytes) return {AnnualReportStatus::MonthFileMissing, monthFile, {}};
  HourlyMonth hours = EmptyHourlyMonth();
  std::array<bool, 32> ended{};
  if (!ReadMonthHours(*monthBytes, hours, &ended)) return {AnnualReportStatus::BadMonthFile, monthFile, {}};

  const int days = kBuilderMonthLength[Month];
  // With kEndedDays and a 30-day month whose ended flags are set for days 1 to 12, lastEnded is
  // 12. Days 13 to 30 are then summarised as empty days. If no day has ended, lastEnded is 0 and
  // every day is empty.
  int lastEnded = days;
  if (summarised == DaysSummarised::kEndedDays) {
    lastEnded = 0;
    for (int d = 1; d <= days; ++d)
      if (ended[static_cast<size_t>(d)]) lastEnded = d;
  }
  std::array<DayRow, 32> summary;  // every cell starts missing
  for (int d = 1; d <= days; ++d) {
    summary[d] = SummarizeDay(d <= lastEnded ? hours[d] : EmptyHourlyDay());
    AddDerivedQuantities(summary[d], Latitude, Month, d);
  }

  YearTable table;
  size_t unreadLines = 0;
  const std::optional<std::string> yearBytes = platform::ReadWholeFile(yearFile);
  // A year file that is missing or unreadable starts the table empty. unreadLines counts the lines
  // ReadYearLines could not carry over.
  if (yearBytes) unreadLines = ReadYearLines(*yearBytes, Year, table).unreadLines;
  for (int d = 1; d <= days; ++d) table[Month][d] = summary[d];
  const std::string composed = ComposeYearFile(Year, table);
  // An unchanged result writes nothing and reports Written with no copy kept.
  if (yearBytes && *yearBytes == composed) return {AnnualReportStatus::Written, yearFile, {}};

  AnnualReportResult result{AnnualReportStatus::Written, yearFile, {}};
  // The original is set aside only when it exists and lines would be lost. If it cannot be set
  // aside, nothing is written.
  if (unreadLines > 0 && platform::FileExists(yearFile)) {
    const auto side = KeepOriginalAside(yearFile);
    if (!side) return {AnnualReportStatus::WriteFailed, yearFile, {}};
    result.keptOriginalAs = *side;
  }
  int error = 0;
  // A failed replace still reports where the original was set aside.
  if (!platform::ReplaceFileAtomic(yearFile, composed, &error))
    return {AnnualReportStatus::WriteFailed, yearFile, result.keptOriginalAs, error};
  return result;
}

}  // namespace orvane
