#pragma once
// The year-file builder: recomputes one month of a station's year file
// ("Y" + yyyy + "_" + GG + SS + ".csv") from its month file and rewrites
// the whole year file; the other months are carried over as they stand.
#include <cstdint>
#include <string>

namespace orvane {

enum class AnnualReportStatus {
  Written,
  MonthFileMissing,  // nothing written
  BadMonthFile,      // a month-file line without date or time; nothing written
  WriteFailed,       // the year file kept its old content
};

struct AnnualReportResult {
  AnnualReportStatus status = AnnualReportStatus::Written;
  std::string file;  // the file the status is about
  // The year file had lines its reader could not carry over: its original
  // was kept here before the rewrite.
  std::string keptOriginalAs;
  int error = 0;  // WriteFailed: the errno of the write, when known
};

// Which days of the month are summarised from their hours.
enum class DaysSummarised {
  kEveryDay,
  // As the collection leaves them, rebuilding the month as each day ends:
  // the days up to the last one whose "24:00" hour the month file holds;
  // a later day (the day in progress, whose hours a repeated fetch may
  // already have stored) stays a day without hours until it ends.
  kEndedDays,
};

// Path: the data folder ending with the path separator; Year four digits;
// Month 1..12. Longitude is accepted for symmetry and not used. A rebuild
// that would write the year file as it stands writes nothing.
AnnualReportResult MakeAnnualReport(const std::string& Path, int32_t Year, int32_t Month, int32_t GroupNo, int32_t ID,
                                    double Latitude, double Longitude, DaysSummarised days = DaysSummarised::kEveryDay);

}  // namespace orvane
