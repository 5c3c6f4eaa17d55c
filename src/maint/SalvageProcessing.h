#pragma once
// What the wired collection does with the records of one salvage request:
// each is corrected with the station's pairs, held within the plausibility
// limits of its record type (wide with "-nolimit"), given its dew point and
// merged into the station's day file exactly as a radio-collected record
// is; a record on a full hour then has its hourly record built.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "link/RecordDecoder.h"
#include "link/StationDayFiles.h"

namespace orvane {

struct SalvageProcessing {
  int groupNo = 0;    // 1 to 8
  int stationNo = 0;  // 1 to 16
  int dtype = 1;      // record type of the request: 1, 3 or 6
  bool noLimit = false;
  // Runs before each record is merged, so the window stays responsive.
  std::function<void()> pumpEvents;
  // After each record is merged: its local date-time and whether it was the
  // request's last record (the main window follows it).
  std::function<void(double date, bool isLast)> followRecord;
};

struct SalvageOutcome {
  int stored = 0;
  bool failed = false;  // a record could not be stored; the rest were not tried
  bool busy = false;    // because another program holds its day file open
  // What the store logged on the way, for the window to show.
  std::vector<std::string> statusTexts;
};

// Processes and merges the records in order. A record that cannot be stored
// ends the processing: the records merged before it stay in their files.
SalvageOutcome ProcessSalvagedRecords(const std::vector<DecodedRecord>& records, const SalvageProcessing& how,
                                      StationDayFiles& files);

}  // namespace orvane
