#pragma once
// Loaders of one station's data file into the Raw arrays. Each reads the
// bare file name in the data folder of the settings (Setting.DataFolder), sets LoadStatus to 0 first (3 only
// after the broken-file message) and returns nothing; callers test
// LoadStatus. A missing file is no error: the arrays come out as -999.
#include <string>

namespace orvane {

// Month file "M" + yymm + "_" + GGSS + ".csv": MonthDays(mm) x 24 hourly
// entries into RawDate, RawTime and the eleven value arrays.
void LoadMonthDataFile(const std::string& fileName, bool showError);

// Day file "D" + yymmdd + "_" + GGSS + ".csv": 144 ten-minute entries into
// RawTime, the eleven value arrays, RawMaxWindTime and RawDType (RawDate
// untouched). A broken file always gives the message.
void LoadDetailDataFile(const std::string& fileName);

// Year file "Y" + yyyy + "_" + GGSS + ".csv": 366 daily entries indexed by
// day of the year into the nineteen year arrays. A broken file gives, with
// showError, the message and default (empty) arrays; without it the lines
// read before the fault.
void LoadYearDataFile(const std::string& fileName, bool showError);

}  // namespace orvane
