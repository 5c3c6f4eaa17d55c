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
};

// Path: the data folder ending with the path separator; Year four digits;
// Month 1..12. Longitude is accepted for symmetry and not used.
AnnualReportResult MakeAnnualReport(const std::string& Path, int32_t Year, int32_t Month, int32_t GroupNo, int32_t ID,
                                    double Latitude, double Longitude);

}  // namespace orvane
